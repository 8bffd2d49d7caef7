// The keyboard focus, in a host that may show other controls on the same thread.
#pragma once

#include <windows.h>

namespace zelvan
{

// The focus is on the window or on one of its descendants.
bool HoldsFocus(HWND window);

// Gives the focus to a window of the control whose window is `control`, but only while the focus is inside that
// control or nowhere. Elsewhere it is the user's, in another control of the frame, where taking it would commit the
// field that they are typing into.
void MoveFocusWithin(HWND control, HWND target);

} // namespace zelvan
