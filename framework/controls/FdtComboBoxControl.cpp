#include "framework/controls/FdtComboBoxControl.h"

#include "framework/controls/FdtControlFactory.h"
#include "framework/core/events/SetEvents.h"
#include "platform/win/Focus.h"

namespace zelvan
{

CFdtComboBoxControl::CFdtComboBoxControl(ControlId controlId, const ControlSite& site)
    : CFdtControlBase{controlId, site}
{
    m_metrics.unitWidth = 70;
}

void CFdtComboBoxControl::CreateWindows()
{
    CreateLabel();
    CreateStateIcon();
    CreateField(*this, Args(FieldBounds()));
    CreateUnit();
}

void CFdtComboBoxControl::AttachWindows(HWND label, HWND icon, HWND comboBox, HWND unit)
{
    AttachLabelAndIcon(label, icon);
    AttachInputField(*this, comboBox);
    m_unit = AttachStatic(unit);
}

void CFdtComboBoxControl::SetChoices(const CChoiceCollection& choices)
{
    m_choices = choices;
    FillList();
}

void CFdtComboBoxControl::FillList()
{
    // A choice that the user made from the old list goes with it.
    Send(Hwnd(), CB_RESETCONTENT);
    Select(CChoiceCollection::NoSelection);
    m_knownSelection = CChoiceCollection::NoSelection;
    for (const CChoice& choice : m_choices)
        Send(Hwnd(), CB_ADDSTRING, 0, choice.GetCaption().c_str());
}

void CFdtComboBoxControl::Update(const XmlNode& data)
{
    const CBlockEvents blocked{&m_updating};
    m_refreshing = false;
    ReadChoices(data);
    ReadAvailable(data);
    const bool holding = HoldsUserChange();
    ReadValue(data, holding);
    ReadSemanticError(data);
    ReadTooltip(data, m_label);
    ReadUnit(data, m_unit);
    ReadLabel(data, m_label);
    ReadRefreshing(data);
    ReadEnabled(data);
    // Data that close the list take away a choice that the user has not committed: it could no longer be.
    if (holding && !IsEnabled())
        Select(m_knownSelection);
    ReadVisible(data);
    ReadModified(data);
    UpdateStateIcon();
}

void CFdtComboBoxControl::ReadChoices(const XmlNode& data)
{
    if (!data.Select(L".//ChoiceCollection"))
        return;
    if (const CChoiceCollection choices = CFdtControlFactory::ReadChoices(data); choices != m_choices)
        SetChoices(choices);
}

void CFdtComboBoxControl::ReadValue(const XmlNode& data, bool keepChoice)
{
    // A choice that the user has not yet committed stays on display; it is compared with the data's from now on. The
    // data's choice becomes the known one, so that it is never sent back as the user's.
    const auto value = data.Attribute(L"value");
    m_updateSelection = value ? std::optional{m_choices.SelectByTag(*value)} : std::nullopt;
    m_knownSelection = m_updateSelection.value_or(CChoiceCollection::NoSelection);
    if (!keepChoice)
        Select(m_knownSelection);
}

bool CFdtComboBoxControl::HasUncommittedChange() const
{
    return GetChosen() != m_knownSelection;
}

void CFdtComboBoxControl::UpdateEnableState()
{
    if (!IsDisabledByLayout())
        SetEnabled(Hwnd(), IsEnabled(), NextFocus());
}

MessageResult CFdtComboBoxControl::OnMessage(const Message& message)
{
    FollowFocus(message);
    return DropDownList::OnMessage(message);
}

MessageResult CFdtComboBoxControl::OnReflected(const Message& message)
{
    DropDownList::OnReflected(message);
    if (message.IsCommand(CBN_SELCHANGE) && !m_updating)
        WhenSettled([this] { OnSelChange(); });
    return NotHandled;
}

void CFdtComboBoxControl::OnSelChange()
{
    // The list also notifies when the same choice is picked again. That is worth sending only after a rejection.
    if (GetSelection() != m_knownSelection || HasSemanticError())
        RaiseChoiceSet();
    UpdateStateIcon();
}

void CFdtComboBoxControl::RaiseChoiceSet()
{
    const int index = GetSelection();
    if (index == CB_ERR)
        return;
    m_knownSelection = index;
    CComboBoxSetEventImpl event{Source(), m_choices.GetChoice(index), index};
    RaiseEvent(event);
}

} // namespace zelvan
