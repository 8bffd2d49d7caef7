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

// EnableWindow that keeps the keyboard alive: a window that is disabled while the focus is on it or inside it hands the
// focus to the next control in the Tab order of its parent, or to the parent when no other control can take it.
void SetEnabled(HWND window, bool enabled);

} // namespace zelvan
