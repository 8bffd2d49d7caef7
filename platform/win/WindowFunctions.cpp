#include "platform/win/WindowFunctions.h"

#include "platform/win/ThisModule.h"

namespace zelvan
{

HWND CreateChild(const WindowArgs& args)
{
    RegisterCommonControls();
    const HWND window =
        CreateWindowExW(args.exStyle, args.className, std::wstring{args.text}.c_str(), args.style, args.bounds.left,
                        args.bounds.top, Width(args.bounds), Height(args.bounds), args.parent,
                        reinterpret_cast<HMENU>(static_cast<INT_PTR>(args.id)), ThisModule(), nullptr);
    if (window && args.font)
        SetFont(window, args.font);
    return window;
}

SIZE DialogSize(int resourceId)
{
    const UniqueWindow dialog{CreateDialogParamW(ThisModule(), MAKEINTRESOURCEW(resourceId), HWND_MESSAGE, nullptr, 0)};
    return SizeOf(ClientRect(dialog.get()));
}

void RegisterCommonControls()
{
    constexpr INITCOMMONCONTROLSEX classes{sizeof classes, ICC_WIN95_CLASSES | ICC_DATE_CLASSES | ICC_INTERNET_CLASSES};
    [[maybe_unused]] static const bool registered = InitCommonControlsEx(&classes);
}

std::wstring GetText(HWND window)
{
    std::wstring text(GetWindowTextLengthW(window), L'\0');
    if (!text.empty())
        text.resize(GetWindowTextW(window, text.data(), static_cast<int>(text.size() + 1)));
    return text;
}

void SetText(HWND window, std::wstring_view text)
{
    if (window && GetText(window) != text)
        SetWindowTextW(window, std::wstring{text}.c_str());
}

void SetFont(HWND window, HFONT font)
{
    Send(window, WM_SETFONT, font, TRUE);
}

void SetShown(HWND window, bool shown)
{
    if (window && HasStyle(window, WS_VISIBLE) != shown)
        ShowWindow(window, shown ? SW_SHOW : SW_HIDE);
}

void Repaint(HWND window)
{
    if (window)
        RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
}

bool HasStyle(HWND window, DWORD style)
{
    return (GetWindowLongW(window, GWL_STYLE) & style) == style;
}

void AddStyle(HWND window, DWORD style)
{
    SetWindowLongW(window, GWL_STYLE, GetWindowLongW(window, GWL_STYLE) | style);
}

void AddExStyle(HWND window, DWORD exStyle)
{
    SetWindowLongW(window, GWL_EXSTYLE, GetWindowLongW(window, GWL_EXSTYLE) | exStyle);
}

RECT ClientRect(HWND window)
{
    RECT rect{};
    return GetClientRect(window, &rect) ? rect : RECT{};
}

RECT ScreenRect(HWND window)
{
    RECT rect{};
    return GetWindowRect(window, &rect) ? rect : RECT{};
}

RECT Bounds(HWND window)
{
    RECT rect = ScreenRect(window);
    MapWindowPoints(HWND_DESKTOP, GetParent(window), reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

void SetBounds(HWND window, const RECT& bounds)
{
    MoveWindow(window, bounds.left, bounds.top, Width(bounds), Height(bounds), TRUE);
}

void SetPosition(HWND window, POINT position)
{
    SetWindowPos(window, nullptr, position.x, position.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

} // namespace zelvan
