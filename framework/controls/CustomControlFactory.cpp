#include "framework/controls/CustomControlFactory.h"

#include "framework/controls/FdtControlFactory.h"

namespace zelvan
{
namespace
{

using Factory = CFdtControlFactory;

const std::initializer_list<ControlKind> CustomControls = {};

} // namespace

std::unique_ptr<IFdtControl> CCustomControlFactory::CreateControl(const XmlNode& node, const ControlSite& site)
{
    const ControlKind* kind = ControlKind::Find(CustomControls, node);
    return kind ? kind->create(node, site) : nullptr;
}

bool CCustomControlFactory::ReadEnabled(const XmlNode& element)
{
    return Factory::ReadEnabled(element);
}

} // namespace zelvan
