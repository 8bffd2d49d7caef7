// Acting on real windows as a user does, and looking at them.
#pragma once

#include "platform/win/Window.h"

#include <functional>
#include <ostream>
#include <vector>

inline bool operator==(const POINT& a, const POINT& b)
{
    return a.x == b.x && a.y == b.y;
}
inline bool operator==(const SIZE& a, const SIZE& b)
{
    return a.cx == b.cx && a.cy == b.cy;
}
inline bool operator==(const RECT& a, const RECT& b)
{
    return EqualRect(&a, &b);
}
void PrintTo(const POINT& point, std::ostream* out);
void PrintTo(const SIZE& size, std::ostream* out);
void PrintTo(const RECT& rect, std::ostream* out);

namespace zelvan::test
{

// A visible, active top-level window that reflects the notifications of its children.
class TopWindow : public Window
{
public:
    explicit TopWindow(SIZE clientSize = {800, 600});

protected:
    MessageResult OnMessage(const Message& message) override { return ReflectToChild(message); }
};

// Shows a top-level window without a border, and activates it.
void ShowActive(HWND popup);

// Dispatches messages until none is left.
void PumpMessages();
// Dispatches messages until the condition holds; false when it does not come to that in time.
[[nodiscard]] bool PumpUntil(const std::function<bool()>& condition);
// Dispatches messages until none has come for a moment, as a frame's message loop runs on before its user acts. A
// notification that a control holds back waits behind painting and timers, for a tick of a short timer of its own.
void PumpUntilQuiet();

// These go through the message queue to the focused window, past the hooks.
void PressKey(BYTE virtualKey, BYTE modifier = 0);
void TypeText(std::wstring_view text);

// Shows a message box over the window, as the frame shows the DTM's questions, and presses the button given as soon as
// the box is active. Answers what the box answered.
int AnswerMessageBox(HWND owner, int button);

// Focuses an edit field and types over its text.
void ReplaceText(HWND edit, std::wstring_view text);
// Does nothing to a disabled button.
void Click(HWND button);

// The descendants in z-order; with a class name, those of that system class or of our superclass of it.
std::vector<HWND> FindWindows(HWND parent, std::wstring_view className = {});
// The first visible descendant that shows the text, or null.
HWND FindText(HWND parent, std::wstring_view text);

// The colour on the screen at a point of the window's client area, once it is painted.
COLORREF PixelAt(HWND window, POINT point);
// The pixels of the window's client area, row by row, children included, as they are drawn now: nothing is painted
// first.
std::vector<COLORREF> DrawnPicture(HWND window);
// The format of a 32-bit picture of that size whose first row is the top one.
BITMAPINFO TopDownPictureFormat(int width, int height);

} // namespace zelvan::test
