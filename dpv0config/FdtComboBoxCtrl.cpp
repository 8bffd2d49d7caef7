/*
 * Runs the drop-down list of a slot's row and tracks whether its selection differs from the saved
 * one. A user's choice arrives as CBN_SELCHANGE and goes to the configuration view first; a save
 * arrives through MarkSaved. Both end in ShowChanged, which keeps the icon and the view's state in
 * step.
 */
#include "dpv0config/FdtComboBoxCtrl.h"

#include "dpv0config/DPV0ConfigDlg.h"
#include "framework/core/services/SharedIcons.h"

namespace zelvan::dpv0config
{

CFdtComboBoxCtrl::CFdtComboBoxCtrl(IApplicationView& view, IUIController* controller, bool changeTooltip)
    : CFdtControlBase{NoControl, {view, controller}}, m_changeTooltip{changeTooltip}
{
}

void CFdtComboBoxCtrl::CreateWindows()
{
    if (!m_view.GetWindow())
        return;
    CreateLabel(PartStyle);
    CreateStateIcon();
    CreateField(*this, Args(FieldBounds()));
}

void CFdtComboBoxCtrl::MarkSaved(int selection)
{
    // Stored first, since IsModified compares against it: with 2 saved and 3 on display, the icon
    // stays marked.
    m_savedSelection = selection;
    ShowChanged(IsModified());
}

bool CFdtComboBoxCtrl::IsModified() const
{
    return Hwnd() && GetSelection() != m_savedSelection;
}

MessageResult CFdtComboBoxCtrl::OnReflected(const Message& message)
{
    DropDownList::OnReflected(message);
    if (message.IsCommand(CBN_SELCHANGE))
        WhenSettled([this] { OnSelChange(); });
    return NotHandled;
}

void CFdtComboBoxCtrl::OnSelChange()
{
    if (auto* configurationView = dynamic_cast<CDPV0ConfigDlg*>(&m_view))
        configurationView->OnSlotSelectionChanged();

    // Back at the saved selection, the tooltip stays as it was.
    if (m_changeTooltip && IsModified())
        SetTooltip(m_stateIcon, GetStateTooltip(ControlStateModified));
    ShowChanged(IsModified());
}

void CFdtComboBoxCtrl::ShowChanged(bool changed)
{
    // The exchange stores the new state and yields the old, so a move from one unsaved entry to
    // another updates neither icon nor view.
    if (std::exchange(m_changed, changed) == changed)
        return;
    SetStateIcon(m_stateIcon, CSharedIcons::GetIcon(changed ? ICON_MODIFIED : ICON_NORMAL));
    m_view.UpdateViewState(NoControl);
}

// The texts of the control states, from the controller's text resource.
std::wstring CFdtComboBoxCtrl::GetStateTooltip(ControlState state) const
{
    return GetStateTooltipText(state, GetTextResource());
}

} // namespace zelvan::dpv0config
