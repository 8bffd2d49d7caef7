// The keyboard focus, in a host that may show other controls on the same thread.
#pragma once

#include <windows.h>

#include <functional>

namespace zelvan
{

// The focus is on the window or on one of its descendants.
bool HoldsFocus(HWND window);

// Gives the focus to a window of the control whose window is `control`, but only while the focus is inside that
// control or nowhere. Elsewhere it is the user's, in another control of the frame, where taking it would commit the
// field that they are typing into.
void MoveFocusWithin(HWND control, HWND target);

// The window exists, is shown and takes input, as do the windows around it, and taking the focus does not select it:
// Windows reports a click on an unchecked radio button that gets the focus, a choice that the user never made.
bool CanTakeFocus(HWND window);

// An edit field, where what the user's keys do stays theirs until they commit it. Elsewhere a key presses a button,
// which may start what cannot be undone, or chooses another entry of a list at once.
bool IsEditField(HWND window);

// The first window of the dialog's Tab order that can take the focus and is an edit field; null when there is none.
HWND FirstEditField(HWND dialog);

// Asked for only when the focus has to move.
using FocusSuccessor = std::function<HWND()>;

// EnableWindow that keeps the keyboard alive. A window that goes off while the focus is on it or inside it hands the
// focus to the successor that the caller chose, a window where the user's next key does no harm. Where that cannot
// take it, the first edit field of the window's parent does; only without one does the parent get the focus, which a
// dialog hands on to its first tab stop unless it keeps it itself.
void SetEnabled(HWND window, bool enabled, const FocusSuccessor& successor);
void SetEnabled(HWND window, bool enabled, HWND successor);

// Remembers the last window inside a window that had the focus, so that the focus can go back there when the window as
// a whole gets it again. One hook of the thread's focus changes keeps every memory up to date.
class FocusMemory
{
public:
    FocusMemory() = default;
    FocusMemory(const FocusMemory&) = delete;
    FocusMemory& operator=(const FocusMemory&) = delete;
    ~FocusMemory() { Follow(nullptr); }

    // Remembers from now on what gets the focus inside the window, and forgets what was remembered before. Null, or
    // the end of the window, stops it.
    void Follow(HWND window);

    // The window remembered, when it still lies inside and can take the focus; null otherwise. A window that is
    // destroyed is forgotten, so that a new one with its handle does not pass for it.
    HWND Remembered() const;

private:
    static LRESULT CALLBACK OnFocusEvent(int code, WPARAM wParam, LPARAM lParam) noexcept;

    HWND m_window = nullptr;
    HWND m_last = nullptr;
};

} // namespace zelvan
