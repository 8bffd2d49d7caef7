#include "platform/win/Focus.h"

#include "platform/win/WindowFunctions.h"

namespace zelvan
{
namespace
{

// Windows reports a click on a radio button that takes the focus unchecked: a choice that the user never made.
bool IsUncheckedRadioButton(HWND window)
{
    return (Send(window, WM_GETDLGCODE) & DLGC_RADIOBUTTON) && Send(window, BM_GETCHECK) != BST_CHECKED;
}

bool CanTakeFocus(HWND dialog, HWND window)
{
    return IsChild(dialog, window) && IsWindowVisible(window) && IsWindowEnabled(window) &&
           !IsUncheckedRadioButton(window);
}

// Null when no other window of the dialog can take the focus. The system goes round the Tab order, and may answer
// null, the window it started from, or one outside the dialog when there is nothing to find.
HWND NextTabStop(HWND dialog, HWND from)
{
    HWND first = nullptr;
    for (HWND candidate = GetNextDlgTabItem(dialog, from, FALSE); candidate && candidate != from && candidate != first;
         candidate = GetNextDlgTabItem(dialog, candidate, FALSE))
    {
        if (CanTakeFocus(dialog, candidate))
            return candidate;
        first = first ? first : candidate;
    }
    return nullptr;
}

} // namespace

bool HoldsFocus(HWND window)
{
    const HWND focus = GetFocus();
    return window && focus && (focus == window || IsChild(window, focus));
}

void MoveFocusWithin(HWND control, HWND target)
{
    if (target && (!GetFocus() || HoldsFocus(control)))
        SetFocus(target);
}

void SetEnabled(HWND window, bool enabled)
{
    if (enabled || !HoldsFocus(window))
    {
        EnableWindow(window, enabled);
        return;
    }

    const HWND dialog = GetParent(window);
    EnableWindow(window, FALSE);
    // The window that lost the focus may have committed its text, and what followed may have placed the focus anew or
    // closed the control.
    if ((GetFocus() && !HoldsFocus(window)) || !IsWindow(dialog))
        return;
    if (const HWND next = NextTabStop(dialog, window))
        SetFocus(next);
    else if (IsWindowEnabled(dialog))
        SetFocus(dialog);
}

} // namespace zelvan
