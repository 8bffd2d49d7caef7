#include "framework/controls/FdtCustomComboBoxControl.h"

namespace zelvan
{

// A cyclic refresh comes by every few seconds: it closes the open list only when the control turns read-only.
void CFdtCustomComboBoxControl::UpdateEnableState()
{
    const bool enabled = IsEnabled();
    if (!Hwnd() || std::exchange(m_shownEnabled, enabled) == enabled)
        return;
    if (!enabled)
        Send(Hwnd(), CB_SHOWDROPDOWN, FALSE);
    RedrawWindow(Hwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

bool CFdtCustomComboBoxControl::IsEnabled() const
{
    return !IsDisabledByLayout() && CFdtComboBoxControl::IsEnabled();
}

bool CFdtCustomComboBoxControl::IsModified() const
{
    // An update without a value shows no selection, so that any choice is a change.
    const int updated = GetUpdateSelection().value_or(CChoiceCollection::NoSelection);
    return CFdtComboBoxControl::IsModified() || GetSelection() != updated;
}

void CFdtCustomComboBoxControl::SetDataEnabled(bool enabled)
{
    m_dataEnabled = enabled;
    UpdateEnableState();
}

MessageResult CFdtCustomComboBoxControl::OnMessage(const Message& message)
{
    switch (message.id)
    {
    case WM_KEYUP:
        if (message.wParam == VK_RETURN && IsEnabled())
            Commit();
        return 0;
    case WM_CTLCOLORLISTBOX: return OnCtlColor(reinterpret_cast<HDC>(message.wParam));
    default: return CFdtComboBoxControl::OnMessage(message);
    }
}

MessageResult CFdtCustomComboBoxControl::OnReflected(const Message& message)
{
    if (message.id == WM_CTLCOLOREDIT || message.id == WM_CTLCOLORSTATIC || message.id == WM_CTLCOLORLISTBOX)
        return OnCtlColor(reinterpret_cast<HDC>(message.wParam));

    // Past the plain combo box, which would send every step through the list.
    DropDownList::OnReflected(message);
    if (m_updating)
        return NotHandled;
    if (message.IsCommand(CBN_CLOSEUP) || message.IsCommand(CBN_KILLFOCUS))
        WhenSettled([this] { OnSelectionEnded(); });
    else if (message.IsCommand(CBN_SELENDOK) && !IsEnabled())
        WhenSettled([this] { PutSelectionBack(); });
    return NotHandled;
}

void CFdtCustomComboBoxControl::OnSelectionEnded()
{
    if (IsEnabled())
        Commit();
    else
        PutSelectionBack();
}

void CFdtCustomComboBoxControl::Commit()
{
    if (IsModified())
        RaiseChoiceSet();
    UpdateStateIcon();
}

void CFdtCustomComboBoxControl::PutSelectionBack()
{
    Select(GetUpdateSelection().value_or(CChoiceCollection::NoSelection));
}

LRESULT CFdtCustomComboBoxControl::OnCtlColor(HDC dc) const
{
    const int color = IsEnabled() ? COLOR_WINDOW : COLOR_BTNFACE;
    SetBkColor(dc, GetSysColor(color));
    return reinterpret_cast<LRESULT>(GetSysColorBrush(color));
}

} // namespace zelvan
