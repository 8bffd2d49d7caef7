#pragma once

#include "platform/win/Window.h"

namespace zelvan
{

// Scrolls the children of a window with its scroll bars, the mouse wheel and, while the window itself has the focus,
// the keyboard. A child's position in the client area is its position in the content minus the offset.
class Scroller
{
public:
    explicit Scroller(const Window& window) : m_window{window} {}

    // The window passes on the messages that it does not handle itself.
    MessageResult OnMessage(const Message& message);

    POINT GetOffset() const { return m_offset; }
    // The offset is kept within the content.
    void SetOffset(POINT offset);
    void SetContentSize(SIZE size);
    // A descendant that is not wholly visible comes in at the edge it lies beyond: one above or left of the visible
    // part at the top or left edge, one below or right of it at the bottom or right edge. One larger than the client
    // area shows its top or left end.
    void ScrollIntoView(HWND descendant);

private:
    void OnScrollCommand(int bar, int command);
    MessageResult OnWheel(int bar, int delta, UINT linesSetting);
    MessageResult OnKey(WPARAM key);
    void ScrollBy(int bar, int pixels);
    int PageOf(int bar) const;
    void UpdateBars();
    void MoveChildren(int dx, int dy) const;

    const Window& m_window;
    SIZE m_content{};
    // The client area that the scroll bars leave.
    SIZE m_page{};
    POINT m_offset{};
    // What a finely stepped wheel has turned beyond whole pixels, in 1/WHEEL_DELTA pixel.
    int m_wheelRest = 0;
    bool m_updatingBars = false;
};

} // namespace zelvan
