#include "platform/win/PaintedStatic.h"

namespace zelvan
{

MessageResult PaintedStatic::OnMessage(const Message& message)
{
    switch (message.id)
    {
    case WM_PAINT:
    case WM_PRINTCLIENT:
        if (message.wParam)
            PaintBuffered(reinterpret_cast<HDC>(message.wParam));
        else
            PaintBuffered(PaintDC{Hwnd()});
        return 0;
    // At these the system's static would draw itself over the picture, without a WM_PAINT.
    case WM_ENABLE:
    case WM_SETTEXT:
    case WM_UPDATEUISTATE:
        InvalidateRect(Hwnd(), nullptr, FALSE);
        return DefWindowProcW(Hwnd(), message.id, message.wParam, message.lParam);
    default: return NotHandled;
    }
}

void PaintedStatic::FillSolid(HDC dc, const RECT& area, COLORREF color)
{
    const COLORREF previous = SetBkColor(dc, color);
    ExtTextOutW(dc, 0, 0, ETO_OPAQUE, &area, nullptr, 0, nullptr);
    SetBkColor(dc, previous);
}

void PaintedStatic::PaintBuffered(HDC target)
{
    const auto [width, height] = SizeOf(ClientRect(Hwnd()));
    const UniqueMemoryDC buffer{CreateCompatibleDC(target)};
    const UniqueBitmap bitmap{CreateCompatibleBitmap(target, width, height)};
    if (!buffer || !bitmap)
        return DoPaint(target);

    const SelectedObject selected{buffer.get(), bitmap.get()};
    DoPaint(buffer.get());
    BitBlt(target, 0, 0, width, height, buffer.get(), 0, 0, SRCCOPY);
}

} // namespace zelvan
