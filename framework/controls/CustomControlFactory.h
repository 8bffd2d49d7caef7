#pragma once

#include "framework/core/api/IFdtControl.h"

namespace zelvan
{

// Makes the controls beyond the standard ones. An edit model that wants them lends it to the controller.
class CCustomControlFactory : public ICustomFdtControlFactory
{
public:
    std::unique_ptr<IFdtControl> CreateControl(const XmlNode& node, const ControlSite& site) override;

    static bool ReadEnabled(const XmlNode& element);
};

} // namespace zelvan
