#include "platform/win/Scroller.h"

#include <algorithm>
#include <utility>

namespace zelvan
{
namespace
{

constexpr int LinePixels = 16;
constexpr UINT DefaultWheelLines = 3;

// The client area that the window would have without scroll bars.
SIZE SizeWithoutBars(HWND window)
{
    RECT frame{};
    AdjustWindowRectEx(&frame, GetWindowLongW(window, GWL_STYLE), FALSE, GetWindowLongW(window, GWL_EXSTYLE));
    const RECT outer = ScreenRect(window);
    return {Width(outer) - Width(frame), Height(outer) - Height(frame)};
}

// What is left of the room once the bars are there that the content needs. One bar can make the other necessary.
SIZE PageFor(SIZE content, SIZE room)
{
    const SIZE narrowed{room.cx - GetSystemMetrics(SM_CXVSCROLL), room.cy - GetSystemMetrics(SM_CYHSCROLL)};
    const bool horizontal = content.cx > (content.cy > room.cy ? narrowed.cx : room.cx);
    const bool vertical = content.cy > (horizontal ? narrowed.cy : room.cy);
    return {std::max(1L, vertical ? narrowed.cx : room.cx), std::max(1L, horizontal ? narrowed.cy : room.cy)};
}

// The system hides a bar whose page holds its whole range.
void SetBarRange(HWND window, int bar, int content, int page)
{
    const SCROLLINFO info{.cbSize = sizeof info,
                          .fMask = SIF_RANGE | SIF_PAGE,
                          .nMax = std::max(0, content - 1),
                          .nPage = static_cast<UINT>(page)};
    SetScrollInfo(window, bar, &info, TRUE);
}

// The message carries only 16 bits of it.
int ThumbPosition(HWND window, int bar)
{
    SCROLLINFO info{.cbSize = sizeof info, .fMask = SIF_TRACKPOS};
    GetScrollInfo(window, bar, &info);
    return info.nTrackPos;
}

LONG Clamp(LONG offset, LONG content, LONG page)
{
    return std::clamp(offset, 0L, std::max(0L, content - page));
}

} // namespace

MessageResult Scroller::OnMessage(const Message& message)
{
    switch (message.id)
    {
    case WM_SIZE: UpdateBars(); return NotHandled;
    case WM_HSCROLL:
    case WM_VSCROLL:
        // With a source it comes from a child, such as a slider, and not from the window's own bar.
        if (message.CommandSource())
            return NotHandled;
        OnScrollCommand(message.id == WM_HSCROLL ? SB_HORZ : SB_VERT, LOWORD(message.wParam));
        return 0;
    case WM_MOUSEWHEEL: return OnWheel(SB_VERT, -GET_WHEEL_DELTA_WPARAM(message.wParam), SPI_GETWHEELSCROLLLINES);
    case WM_MOUSEHWHEEL: return OnWheel(SB_HORZ, GET_WHEEL_DELTA_WPARAM(message.wParam), SPI_GETWHEELSCROLLCHARS);
    case WM_GETDLGCODE: return DLGC_WANTARROWS;
    case WM_KEYDOWN: return OnKey(message.wParam);
    default: return NotHandled;
    }
}

void Scroller::SetOffset(POINT offset)
{
    offset = {Clamp(offset.x, m_content.cx, m_page.cx), Clamp(offset.y, m_content.cy, m_page.cy)};
    const POINT previous = std::exchange(m_offset, offset);
    if (offset.x == previous.x && offset.y == previous.y)
        return;

    SetScrollPos(m_window.Hwnd(), SB_HORZ, offset.x, TRUE);
    SetScrollPos(m_window.Hwnd(), SB_VERT, offset.y, TRUE);
    MoveChildren(previous.x - offset.x, previous.y - offset.y);
}

void Scroller::SetContentSize(SIZE size)
{
    m_content = size;
    UpdateBars();
}

void Scroller::ScrollIntoView(HWND descendant)
{
    if (!IsChild(m_window.Hwnd(), descendant))
        return;

    RECT rect = ScreenRect(descendant);
    MapWindowPoints(HWND_DESKTOP, m_window.Hwnd(), reinterpret_cast<POINT*>(&rect), 2);
    // How far the offset moves along one axis; start and end are relative to the visible part.
    const auto distance = [](LONG start, LONG end, LONG page) {
        if (start < 0 || end - start > page)
            return start;
        return end > page ? end - page : 0;
    };
    SetOffset({m_offset.x + distance(rect.left, rect.right, m_page.cx),
               m_offset.y + distance(rect.top, rect.bottom, m_page.cy)});
}

void Scroller::OnScrollCommand(int bar, int command)
{
    const int offset = bar == SB_HORZ ? m_offset.x : m_offset.y;
    switch (command)
    {
    case SB_LINEUP: return ScrollBy(bar, -LinePixels);
    case SB_LINEDOWN: return ScrollBy(bar, LinePixels);
    case SB_PAGEUP: return ScrollBy(bar, -PageOf(bar));
    case SB_PAGEDOWN: return ScrollBy(bar, PageOf(bar));
    case SB_TOP: return ScrollBy(bar, -offset);
    case SB_BOTTOM: return ScrollBy(bar, bar == SB_HORZ ? m_content.cx : m_content.cy);
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: return ScrollBy(bar, ThumbPosition(m_window.Hwnd(), bar) - offset);
    }
}

MessageResult Scroller::OnWheel(int bar, int delta, UINT linesSetting)
{
    // Without a bar the wheel is left to the windows around this one.
    if (!HasStyle(m_window.Hwnd(), bar == SB_HORZ ? WS_HSCROLL : WS_VSCROLL))
        return NotHandled;

    UINT lines = DefaultWheelLines;
    SystemParametersInfoW(linesSetting, 0, &lines, 0);
    m_wheelRest += delta * (lines == WHEEL_PAGESCROLL ? PageOf(bar) : static_cast<int>(lines) * LinePixels);
    ScrollBy(bar, std::exchange(m_wheelRest, m_wheelRest % WHEEL_DELTA) / WHEEL_DELTA);
    return 0;
}

MessageResult Scroller::OnKey(WPARAM key)
{
    switch (key)
    {
    case VK_LEFT: OnScrollCommand(SB_HORZ, SB_LINELEFT); return 0;
    case VK_RIGHT: OnScrollCommand(SB_HORZ, SB_LINERIGHT); return 0;
    case VK_UP: OnScrollCommand(SB_VERT, SB_LINEUP); return 0;
    case VK_DOWN: OnScrollCommand(SB_VERT, SB_LINEDOWN); return 0;
    case VK_PRIOR: OnScrollCommand(SB_VERT, SB_PAGEUP); return 0;
    case VK_NEXT: OnScrollCommand(SB_VERT, SB_PAGEDOWN); return 0;
    case VK_HOME: OnScrollCommand(SB_VERT, SB_TOP); return 0;
    case VK_END: OnScrollCommand(SB_VERT, SB_BOTTOM); return 0;
    default: return NotHandled;
    }
}

void Scroller::ScrollBy(int bar, int pixels)
{
    POINT offset = m_offset;
    (bar == SB_HORZ ? offset.x : offset.y) += pixels;
    SetOffset(offset);
}

int Scroller::PageOf(int bar) const
{
    return bar == SB_HORZ ? m_page.cx : m_page.cy;
}

void Scroller::UpdateBars()
{
    // A bar that comes or goes sends WM_SIZE again.
    if (std::exchange(m_updatingBars, true))
        return;

    const HWND window = m_window.Hwnd();
    m_page = PageFor(m_content, SizeWithoutBars(window));
    SetBarRange(window, SB_HORZ, m_content.cx, m_page.cx);
    SetBarRange(window, SB_VERT, m_content.cy, m_page.cy);
    m_updatingBars = false;
    SetOffset(m_offset);
}

// ScrollWindowEx would leave the children of a hidden window where they are.
void Scroller::MoveChildren(int dx, int dy) const
{
    const HWND window = m_window.Hwnd();
    if (!window)
        return;

    for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
    {
        const RECT bounds = Bounds(child);
        SetWindowPos(child, nullptr, bounds.left + dx, bounds.top + dy, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOREDRAW | SWP_NOCOPYBITS);
    }
    RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
}

} // namespace zelvan
