#include "platform/win/Focus.h"

namespace zelvan
{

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

} // namespace zelvan
