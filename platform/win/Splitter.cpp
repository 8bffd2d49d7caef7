#include "platform/win/Splitter.h"

#include <windowsx.h>

#include <algorithm>

namespace zelvan
{
namespace
{

POINT MousePosition(const Message& message)
{
    return {GET_X_LPARAM(message.lParam), GET_Y_LPARAM(message.lParam)};
}

} // namespace

void Splitter::SetPane(Pane pane, HWND window)
{
    m_panes[pane] = window;
    ArrangePanes();
}

HWND Splitter::GetPane(Pane pane) const
{
    return IsChild(Hwnd(), m_panes[pane]) ? m_panes[pane] : nullptr;
}

void Splitter::SetBarPosition(int position)
{
    m_position = position;
    m_widthAtPosition = Width(ClientRect(Hwnd()));
    ArrangePanes();
}

int Splitter::GetBarPosition() const
{
    const int width = Width(ClientRect(Hwnd()));
    if (m_position < 0)
        return Confine((width - BarWidth) / 2);
    return Confine(m_widthAtPosition > 0 ? MulDiv(m_position, width, m_widthAtPosition) : m_position);
}

void Splitter::SetSinglePane(std::optional<Pane> pane)
{
    m_singlePane = pane;
    ArrangePanes();
    SetShown(GetPane(LeftPane), pane != RightPane);
    SetShown(GetPane(RightPane), pane != LeftPane);
}

MessageResult Splitter::OnMessage(const Message& message)
{
    switch (message.id)
    {
    case WM_SIZE: ArrangePanes(); return 0;
    case WM_PAINT: OnPaint(); return 0;
    case WM_SETCURSOR: return OnSetCursor(reinterpret_cast<HWND>(message.wParam));
    case WM_SETFOCUS: OnSetFocus(reinterpret_cast<HWND>(message.wParam)); return 0;
    case WM_LBUTTONDOWN: BeginDrag(MousePosition(message)); return 0;
    case WM_MOUSEMOVE: ContinueDrag(MousePosition(message)); return 0;
    case WM_LBUTTONUP: Drop(); return 0;
    case WM_CAPTURECHANGED: EndDrag(); return 0;
    case WM_COMMAND:
    case WM_NOTIFY: return Send(GetParent(Hwnd()), message.id, message.wParam, message.lParam);
    default: return NotHandled;
    }
}

void Splitter::ArrangePanes() const
{
    if (!Hwnd())
        return;

    const RECT client = ClientRect(Hwnd());
    if (m_singlePane)
        SetBounds(GetPane(*m_singlePane), client);
    else
    {
        const RECT bar = BarAt(GetBarPosition());
        SetBounds(GetPane(LeftPane), {0, 0, bar.left, client.bottom});
        SetBounds(GetPane(RightPane), {bar.right, 0, std::max(bar.right, client.right), client.bottom});
    }
    InvalidateRect(Hwnd(), nullptr, TRUE);
}

int Splitter::Confine(int position) const
{
    return std::max(0, std::min(position, Width(ClientRect(Hwnd())) - BarWidth));
}

RECT Splitter::BarAt(int position) const
{
    return RectAt(position, 0, BarWidth, Height(ClientRect(Hwnd())));
}

bool Splitter::IsOnBar(POINT point) const
{
    const RECT bar = BarAt(GetBarPosition());
    return !m_singlePane && PtInRect(&bar, point);
}

void Splitter::OnPaint() const
{
    const PaintDC dc{Hwnd()};
    if (RECT bar = BarAt(GetBarPosition()); !m_singlePane)
        DrawEdge(dc, &bar, BDR_RAISEDINNER, BF_LEFT | BF_RIGHT);
}

MessageResult Splitter::OnSetCursor(HWND windowUnderMouse) const
{
    POINT mouse{};
    GetCursorPos(&mouse);
    ScreenToClient(Hwnd(), &mouse);
    if (windowUnderMouse != Hwnd() || !IsOnBar(mouse))
        return NotHandled;
    SetCursor(LoadCursorW(nullptr, IDC_SIZEWE));
    return TRUE;
}

void Splitter::OnSetFocus(HWND from) const
{
    // A pane that is being hidden or destroyed hands the focus to us, and must not get it back. Its own style tells
    // whether it is shown, as while the drawing of a window around us is held back none of them counts as visible. A
    // disabled pane takes no keys.
    const auto takes = [from](HWND pane) {
        return HasStyle(pane, WS_VISIBLE) && IsWindowEnabled(pane) && pane != from && !IsChild(pane, from);
    };
    const HWND first = GetPane(m_singlePane.value_or(LeftPane));
    const HWND second = m_singlePane ? nullptr : GetPane(RightPane);
    if (takes(first))
        SetFocus(first);
    else if (takes(second))
        SetFocus(second);
}

void Splitter::BeginDrag(POINT mouse)
{
    if (m_drag || !IsOnBar(mouse))
        return;
    SetCapture(Hwnd());
    const int position = GetBarPosition();
    m_drag = Drag{mouse.x - position, position};
    InvertOutline();
}

void Splitter::ContinueDrag(POINT mouse)
{
    if (!m_drag)
        return;
    InvertOutline();
    m_drag->position = Confine(mouse.x - m_drag->grip);
    InvertOutline();
}

void Splitter::Drop()
{
    if (!m_drag)
        return;
    const int position = m_drag->position;
    EndDrag();
    ReleaseCapture();
    SetBarPosition(position);
}

void Splitter::EndDrag()
{
    if (!m_drag)
        return;
    InvertOutline();
    m_drag.reset();
}

void Splitter::InvertOutline() const
{
    // Unlike the ordinary device context, this one also draws over the panes.
    const HDC dc = GetDCEx(Hwnd(), nullptr, DCX_CACHE | DCX_CLIPSIBLINGS);
    const RECT outline = BarAt(m_drag->position);
    InvertRect(dc, &outline);
    ReleaseDC(Hwnd(), dc);
}

} // namespace zelvan
