/*
 * Turns a layout element into one of the custom controls. CreateControl looks the element up in
 * the table and calls the function found there, which reads the attributes, mostly through
 * CFdtControlFactory, and returns a control whose window has been created. The order of steps
 * matters in these functions: what the window is made from is set before Create, and what acts on
 * the window comes after it.
 */
#include "framework/controls/CustomControlFactory.h"

#include "framework/controls/FdtControlFactory.h"
#include "framework/controls/FdtCustomComboBoxControl.h"
#include "framework/controls/FdtCustomDialogControl.h"
#include "framework/controls/FdtDatePickerControl.h"
#include "framework/controls/FdtFloatBarControl.h"
#include "framework/controls/FdtLEDControl.h"
#include "framework/controls/FdtLabelButtonControl.h"
#include "framework/controls/FdtNumericControl.h"
#include "framework/controls/FdtStaticControl.h"
#include "framework/core/util/Conversions.h"

namespace zelvan
{
namespace
{

using Factory = CFdtControlFactory;

std::unique_ptr<IFdtControl> CreateDatePickerControl(const XmlNode& element, const ControlSite& site)
{
    auto control = std::make_unique<CFdtDatePickerControl>(Factory::ReadControlId(element), site);
    // Set ahead of Create, so that the size is known when the window is made.
    Factory::ApplyControlSize(*control, element);
    control->Create();
    Factory::ApplyLabelAndTag(*control, element);
    // Passes the window's handle, so it has to follow Create.
    Factory::ApplyEnabled(*control, control->Hwnd(), element);
    Factory::ApplyLocation(*control, element);
    control->SetHelpContextId(Factory::ReadHelpContextId(element));
    return control;
}

std::unique_ptr<IFdtControl> CreateNumericControl(const XmlNode& element, const ControlSite& site)
{
    auto control = std::make_unique<CFdtNumericControl>(Factory::ReadControlId(element), site);
    control->SetHelpContextId(Factory::ReadHelpContextId(element));
    control->Create();
    Factory::ApplyLabelAndTag(*control, element);
    control->SetEditFormat(element.Attribute(L"editFormat", L""));

    // One flag has two effects: an element that is not enabled makes the field read-only, and the
    // control also notes that it was the layout that disabled it.
    const bool enabled = CCustomControlFactory::ReadEnabled(element);
    control->SetReadOnly(!enabled);
    control->SetDisabledByLayout(!enabled);
    control->ReadValidator(element);
    Factory::ApplyLocation(*control, element);
    return control;
}

std::unique_ptr<IFdtControl> CreateCustomComboBoxControl(const XmlNode& element, const ControlSite& site)
{
    auto control = std::make_unique<CFdtCustomComboBoxControl>(Factory::ReadControlId(element), site);
    Factory::ApplyControlSize(*control, element);
    // Like the size, the label lines are settled before the window exists, while the label's text
    // follows after Create.
    Factory::ApplyLabelLines(*control, element);
    control->Create();

    Factory::ApplyEnabled(*control, control->Hwnd(), element);
    Factory::ApplyLabelAndTag(*control, element);
    control->SetUnit(Factory::ReadUnit(element));
    control->SetChoices(Factory::ReadChoices(element));
    Factory::ApplyLocation(*control, element);
    control->SetGroupType(Factory::ReadGroupType(element));
    control->SetHelpContextId(Factory::ReadHelpContextId(element));
    return control;
}

std::unique_ptr<IFdtControl> CreateLabelButtonControl(const XmlNode& element, const ControlSite& site)
{
    auto control = std::make_unique<CFdtLabelButtonControl>(Factory::ReadControlId(element), site);
    control->Create();
    // A missing icon attribute and an empty one mean the same: SetIcon is not called.
    if (const std::wstring icon = element.Attribute(L"icon", L""); !icon.empty())
        control->SetIcon(icon);
    control->SetButtonText(element.Attribute(L"buttonText", L""));
    control->SetActionId(Factory::ReadActionId(element));
    control->SetTag(Factory::ReadTag(element));
    // The element's texts, its tooltip and whether it is enabled count just as those of ControlData do.
    control->Update(element);
    Factory::ApplyLocation(*control, element);
    control->SetGroupType(Factory::ReadGroupType(element));
    return control;
}

std::unique_ptr<IFdtControl> CreateCustomDialogControl(const XmlNode& element, const ControlSite& site)
{
    // The tag is a number here and takes the place of the control id, which is not read from the
    // element. A tag of 12 gives control id 12 and also 12 as the last constructor argument.
    // Label, size and location are not read either.
    const unsigned id = CConversions::to_uint(Factory::ReadTag(element));
    auto control = std::make_unique<CFdtCustomDialogControl>(id, site, static_cast<int>(id));
    control->Create();
    return control;
}

std::unique_ptr<IFdtControl> CreateStaticControl(const XmlNode& element, const ControlSite& site)
{
    auto control = std::make_unique<CFdtStaticControl>(Factory::ReadControlId(element), site);
    control->Create();
    // Its label is its tag too.
    const std::wstring label = Factory::ReadLabel(element);
    control->SetLabel(label);
    control->SetTag(label);
    Factory::ApplyLocation(*control, element);
    control->SetHelpContextId(Factory::ReadHelpContextId(element));
    return control;
}

std::unique_ptr<IFdtControl> CreateLEDControl(const XmlNode& element, const ControlSite& site)
{
    auto control = std::make_unique<CFdtLEDControl>(Factory::ReadControlId(element), site);
    // The size has to be known before Create, and the window has to exist before the Update below
    // fills in the rows.
    Factory::ApplyControlSize(*control, element);
    control->Create();
    Factory::ApplyLabelAndTag(*control, element);
    Factory::ApplyLocation(*control, element);
    control->SetGroupType(Factory::ReadGroupType(element));
    // The element's own bit enumerators are the first rows.
    control->Update(element);
    return control;
}

std::unique_ptr<IFdtControl> CreateFloatBarControl(const XmlNode& element, const ControlSite& site)
{
    auto control = std::make_unique<CFdtFloatBarControl>(Factory::ReadControlId(element), site);
    // Noted on the control alone, as there is no window yet that could be disabled.
    control->SetDisabledByLayout(!CCustomControlFactory::ReadEnabled(element));
    // The attribute asks for horizontal and the setter for vertical, hence the negation. Without
    // the attribute the default of 1 gives a horizontal bar, and 0 gives a vertical one.
    control->SetVertical(!CConversions::to_bool(element.Attribute(L"horizontalBar", L"1")));
    control->Create();
    Factory::ApplyLabelAndTag(*control, element);
    Factory::ApplyLocation(*control, element);
    return control;
}

// Pairs each type name with the function that makes the control. A new control type needs an entry
// here, or CreateControl answers null for it. The entries live as long as the program, so a
// pointer to one stays valid.
const std::initializer_list<ControlKind> CustomControls = {
    {CFdtDatePickerControl::TypeName, CreateDatePickerControl},
    {CFdtNumericControl::TypeName, CreateNumericControl},
    {CFdtCustomComboBoxControl::TypeName, CreateCustomComboBoxControl},
    {CFdtLabelButtonControl::TypeName, CreateLabelButtonControl},
    {CFdtCustomDialogControl::TypeName, CreateCustomDialogControl},
    {CFdtStaticControl::TypeName, CreateStaticControl},
    {CFdtLEDControl::TypeName, CreateLEDControl},
    {CFdtFloatBarControl::TypeName, CreateFloatBarControl},
};

} // namespace

std::unique_ptr<IFdtControl> CCustomControlFactory::CreateControl(const XmlNode& node, const ControlSite& site)
{
    // An element of a kind that is not in the table is no error: the caller gets null.
    const ControlKind* kind = ControlKind::Find(CustomControls, node);
    return kind ? kind->create(node, site) : nullptr;
}

bool CCustomControlFactory::ReadEnabled(const XmlNode& element)
{
    // Forwards to the standard factory, so that custom and standard controls read the state alike.
    return Factory::ReadEnabled(element);
}

} // namespace zelvan
