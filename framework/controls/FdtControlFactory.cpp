#include "framework/controls/FdtControlFactory.h"

#include "framework/controls/FdtBitEnumeratedControl.h"
#include "framework/controls/FdtButtonControl.h"
#include "framework/controls/FdtCaptionControl.h"
#include "framework/controls/FdtComboBoxControl.h"
#include "framework/controls/FdtImageControl.h"
#include "framework/controls/FdtPackedAsciiControl.h"
#include "framework/controls/FdtStaticTextControl.h"
#include "framework/controls/FdtTextControl.h"
#include "framework/core/util/Conversions.h"
#include "framework/core/util/GlobalUtilities.h"
#include "platform/win/Focus.h"

namespace zelvan
{
namespace
{

using Factory = CFdtControlFactory;

// Text that is no number gives 0, or the value of its leading digits.
int ReadUnchecked(const XmlNode& element, std::wstring_view attribute, std::wstring_view absent = L"0")
{
    return static_cast<int>(CGlobalUtilities::TextToULong(element.Attribute(attribute, absent)));
}

int ReadOverwrite(const XmlNode& element, std::wstring_view childName, std::wstring_view attribute, int absent)
{
    for (const XmlNode& child : element.Children())
    {
        if (const auto text = child.Name() == childName ? child.Attribute(attribute) : std::nullopt)
            return CConversions::to_long(*text);
    }
    return absent;
}

template <class Control>
std::unique_ptr<IFdtControl> CreateTextControl(const XmlNode& element, const ControlSite& site)
{
    auto control = std::make_unique<Control>(Factory::ReadControlId(element), site);
    Factory::ApplyControlSize(*control, element, 0);
    Factory::ApplyLabelLines(*control, element);
    control->SetHelpContextId(Factory::ReadHelpContextId(element));
    if (const int length = Factory::ReadStringLength(element); length > 0)
    {
        control->SetMaxLength(length);
        control->SetAutoSize(Factory::ReadAutoSize(element));
    }
    control->Create();

    const bool enabled = Factory::ReadEnabled(element);
    control->SetReadOnly(!enabled);
    control->SetDisabledByLayout(!enabled);
    Factory::ApplyLabelAndTag(*control, element);
    control->SetUnit(Factory::ReadUnit(element));
    Factory::ApplyLocation(*control, element);
    control->SetGroupType(Factory::ReadGroupType(element));
    control->ReadValidator(element);
    return control;
}

std::unique_ptr<IFdtControl> CreateComboBoxControl(const XmlNode& element, const ControlSite& site)
{
    auto control = std::make_unique<CFdtComboBoxControl>(Factory::ReadControlId(element), site);
    Factory::ApplyControlWidth(*control, element);
    Factory::ApplyLabelLines(*control, element);
    control->Create();

    Factory::ApplyEnabled(*control, control->Hwnd(), element);
    Factory::ApplyLabelAndTag(*control, element);
    control->SetUnit(Factory::ReadUnit(element));
    control->SetChoices(Factory::ReadChoices(element));
    Factory::ApplyLocation(*control, element);
    control->SetGroupType(Factory::ReadGroupType(element));
    return control;
}

std::unique_ptr<IFdtControl> CreateButtonControl(const XmlNode& element, const ControlSite& site)
{
    auto control = std::make_unique<CFdtButtonControl>(Factory::ReadControlId(element), site);
    control->Create();
    control->SetActionId(Factory::ReadActionId(element));
    control->SetTag(Factory::ReadTag(element));
    // The element's texts, its tooltip and whether it is enabled count just as those of ControlData do.
    control->Update(element);
    Factory::ApplyLocation(*control, element);
    control->SetGroupType(Factory::ReadGroupType(element));
    return control;
}

std::unique_ptr<IFdtControl> CreateImageControl(const XmlNode& element, const ControlSite& site)
{
    auto control = std::make_unique<CFdtImageControl>(Factory::ReadControlId(element), site);
    if (const std::wstring path = Factory::ReadImagePath(element); !path.empty())
        control->SetImagePath(path);
    else
        control->SetResourceId(Factory::ReadResourceId(element));
    control->SetImageSize(Factory::ReadImageSize(element));
    control->SetActionId(Factory::ReadActionId(element));
    control->Create();
    if (!control->HasBitmap())
        return nullptr;

    Factory::ApplyLocation(*control, element);
    control->SetGroupType(Factory::ReadGroupType(element));
    Factory::ApplyLabelAndTag(*control, element);
    return control;
}

std::unique_ptr<IFdtControl> CreateBitEnumeratedControl(const XmlNode& element, const ControlSite& site)
{
    auto control = std::make_unique<CFdtBitEnumeratedControl>(Factory::ReadControlId(element), site);
    Factory::ApplyLabelLines(*control, element);
    control->SetEnumerators(Factory::ReadBitEnumerators(element));
    control->Create();

    const bool enabled = Factory::ReadEnabled(element);
    control->EnableChecks(enabled);
    control->SetDisabledByLayout(!enabled);
    Factory::ApplyLabelAndTag(*control, element);
    Factory::ApplyLocation(*control, element);
    control->SetGroupType(Factory::ReadGroupType(element));
    control->ReadValidator(element);
    return control;
}

std::unique_ptr<IFdtControl> CreateCaptionControl(const XmlNode& element, const ControlSite& site)
{
    auto control = std::make_unique<CFdtCaptionControl>(Factory::ReadControlId(element), site);
    Factory::ApplyControlSize(*control, element);
    control->Create();
    Factory::ApplyLabelAndTag(*control, element);
    Factory::ApplyLocation(*control, element);
    control->SetGroupType(Factory::ReadGroupType(element));
    return control;
}

std::unique_ptr<IFdtControl> CreateStaticTextControl(const XmlNode& element, const ControlSite& site)
{
    auto control = std::make_unique<CFdtStaticTextControl>(Factory::ReadControlId(element), site);
    Factory::ApplyLabelLines(*control, element);
    Factory::ApplyControlSize(*control, element);
    control->Create();
    Factory::ApplyLabelAndTag(*control, element);
    Factory::ApplyLocation(*control, element);
    control->SetGroupType(Factory::ReadGroupType(element));
    return control;
}

const std::initializer_list<ControlKind> StandardControls = {
    {CFdtTextControl::TypeName, CreateTextControl<CFdtTextControl>},
    {CFdtPackedAsciiControl::TypeName, CreateTextControl<CFdtPackedAsciiControl>},
    {CFdtComboBoxControl::TypeName, CreateComboBoxControl},
    {CFdtButtonControl::TypeName, CreateButtonControl},
    {CFdtImageControl::TypeName, CreateImageControl},
    {CFdtBitEnumeratedControl::TypeName, CreateBitEnumeratedControl},
    {CFdtCaptionControl::TypeName, CreateCaptionControl},
    {CFdtStaticTextControl::TypeName, CreateStaticTextControl},
};

} // namespace

const ControlKind* ControlKind::Find(std::initializer_list<ControlKind> table, const XmlNode& node)
{
    if (!node || !node.IsElement())
        return nullptr;
    const ControlKind* kind = std::ranges::find(table, node.Name(), &ControlKind::elementName);
    return kind != table.end() ? kind : nullptr;
}

CFdtControlFactory& CFdtControlFactory::GetInstance()
{
    static constinit CFdtControlFactory instance;
    return instance;
}

std::unique_ptr<IFdtControl> CFdtControlFactory::CreateControl(const XmlNode& node, const ControlSite& site,
                                                               ICustomFdtControlFactory* customFactory)
{
    if (const ControlKind* kind = ControlKind::Find(StandardControls, node))
        return kind->create(node, site);
    return customFactory && node && node.IsElement() ? customFactory->CreateControl(node, site) : nullptr;
}

bool CFdtControlFactory::ReadEnableIconTooltip(const XmlNode& layout)
{
    return CGlobalUtilities::GetXPathValue(layout, L"//ApplicationArea/@enableIconTooltip", L"0") == L"1";
}

ControlId CFdtControlFactory::ReadControlId(const XmlNode& element)
{
    const ControlId id = ReadUnchecked(element, L"controlId");
    return id != 0 ? id : GetInstance().NextControlId();
}

bool CFdtControlFactory::ReadEnabled(const XmlNode& element)
{
    return element.Attribute(L"enabled", L"1") == L"1";
}

std::wstring CFdtControlFactory::ReadLabel(const XmlNode& element)
{
    return element.Attribute(L"label", L"");
}

std::wstring CFdtControlFactory::ReadTag(const XmlNode& element)
{
    return element.Attribute(L"tag", L"");
}

std::wstring CFdtControlFactory::ReadUnit(const XmlNode& element)
{
    return element.Attribute(L"unit", L"");
}

POINT CFdtControlFactory::ReadLocation(const XmlNode& element)
{
    const auto read = [&](std::wstring_view expression) {
        return static_cast<LONG>(
            CGlobalUtilities::TextToULong(CGlobalUtilities::GetXPathValue(element, expression, L"0")));
    };
    return {read(L".//Location/@x"), read(L".//Location/@y")};
}

int CFdtControlFactory::ReadGroupType(const XmlNode& element)
{
    return CConversions::to_long(element.Attribute(L"groupType", L"0"));
}

int CFdtControlFactory::ReadControlWidth(const XmlNode& element)
{
    return ReadOverwrite(element, L"OverwriteSize", L"controlWidth", -1);
}

int CFdtControlFactory::ReadControlHeight(const XmlNode& element)
{
    return ReadOverwrite(element, L"OverwriteSize", L"controlHeight", -1);
}

int CFdtControlFactory::ReadLabelLines(const XmlNode& element)
{
    return ReadOverwrite(element, L"OverwriteLabelLines", L"labelLines", 1);
}

HelpContextId CFdtControlFactory::ReadHelpContextId(const XmlNode& element)
{
    return CConversions::to_ulong(element.Attribute(L"helpContextID", L"0"));
}

int CFdtControlFactory::ReadStringLength(const XmlNode& element)
{
    return CConversions::to_long(element.Attribute(L"stringLength", L"-1"));
}

bool CFdtControlFactory::ReadAutoSize(const XmlNode& element)
{
    return element.Attribute(L"autoSize") == L"1";
}

int CFdtControlFactory::ReadActionId(const XmlNode& element)
{
    return ReadUnchecked(element, L"actionId", L"-1");
}

std::wstring CFdtControlFactory::ReadImagePath(const XmlNode& element)
{
    return element.Attribute(L"imagePath", L"");
}

int CFdtControlFactory::ReadResourceId(const XmlNode& element)
{
    return ReadUnchecked(element, L"resourceId");
}

SIZE CFdtControlFactory::ReadImageSize(const XmlNode& element)
{
    return {ReadUnchecked(element, L"width"), ReadUnchecked(element, L"height")};
}

CChoiceCollection CFdtControlFactory::ReadChoices(const XmlNode& element)
{
    CChoiceCollection choices;
    for (const XmlNode& choice : element.SelectAll(L".//Choice"))
        choices.Add(CChoice{choice.Attribute(L"caption", L""), ReadTag(choice)});
    return choices;
}

std::vector<CBitEnumerator> CFdtControlFactory::ReadBitEnumerators(const XmlNode& element)
{
    std::vector<CBitEnumerator> enumerators;
    for (const XmlNode& bit : element.SelectAll(L".//BitEnumerator"))
        enumerators.emplace_back(ReadLabel(bit), bit.Attribute(L"tooltip", L""), ReadUnchecked(bit, L"value"));
    return enumerators;
}

bool CFdtControlFactory::ReadHorizontal(const XmlNode& element)
{
    return CConversions::to_bool(element.Attribute(L"horizontal", L"0"));
}

std::uint32_t CFdtControlFactory::ReadItemsEachLine(const XmlNode& element)
{
    return CConversions::to_uint(element.Attribute(L"itemsEachLine", L"4294967295"));
}

void CFdtControlFactory::ApplyControlWidth(CFdtControlBase& control, const XmlNode& element, int smallest)
{
    if (const int width = ReadControlWidth(element); width >= smallest)
        control.SetControlWidth(width);
}

void CFdtControlFactory::ApplyControlSize(CFdtControlBase& control, const XmlNode& element, int smallest)
{
    ApplyControlWidth(control, element, smallest);
    if (const int height = ReadControlHeight(element); height >= smallest)
        control.SetControlHeight(height);
}

void CFdtControlFactory::ApplyLabelLines(CFdtControlBase& control, const XmlNode& element)
{
    if (const int lines = ReadLabelLines(element); lines > 1)
        control.SetLabelLines(lines);
}

void CFdtControlFactory::ApplyEnabled(CFdtControlBase& control, HWND field, const XmlNode& element)
{
    const bool enabled = ReadEnabled(element);
    SetEnabled(field, enabled, control.NextFocus());
    control.SetDisabledByLayout(!enabled);
}

void CFdtControlFactory::ApplyLabelAndTag(CFdtControlBase& control, const XmlNode& element)
{
    control.SetLabel(ReadLabel(element));
    control.SetTag(ReadTag(element));
}

void CFdtControlFactory::ApplyLocation(CFdtControlBase& control, const XmlNode& element)
{
    if (const POINT location = ReadLocation(element); location.x != 0 || location.y != 0)
        control.MoveTo(location.x, location.y);
}

} // namespace zelvan
