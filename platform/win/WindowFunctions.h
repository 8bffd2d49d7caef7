// Operations on window handles. All of them do nothing, or answer an empty value, for a window that does not exist.
#pragma once

#include "platform/win/Gdi.h"
#include "platform/win/Geometry.h"

#include <string>
#include <string_view>

namespace zelvan
{

struct WindowArgs
{
    HWND parent = nullptr;
    // A class of the system, such as WC_STATICW. Window::CreateHwnd also takes null, for a plain window.
    const wchar_t* className = nullptr;
    DWORD style = WS_CHILD | WS_VISIBLE;
    DWORD exStyle = 0;
    RECT bounds{};
    std::wstring_view text;
    int id = 0;
    HFONT font = nullptr;
};

// A window without an object of ours behind it. Null when it cannot be created.
HWND CreateChild(const WindowArgs& args);

// The size in pixels that one of this module's dialog templates comes to with its font.
SIZE DialogSize(int resourceId);

// Makes the classes of the common controls available to this module; creating a window does it for the caller.
void RegisterCommonControls();

std::wstring GetText(HWND window);
// Leaves the window alone when it shows that text already, so that it does not flicker.
void SetText(HWND window, std::wstring_view text);
void SetFont(HWND window, HFONT font);
void SetShown(HWND window, bool shown);
// Has the window and all its descendants painted anew.
void Repaint(HWND window);

bool HasStyle(HWND window, DWORD style);
void AddStyle(HWND window, DWORD style);
void AddExStyle(HWND window, DWORD exStyle);

RECT ClientRect(HWND window);
RECT ScreenRect(HWND window);
// The window's rectangle in the client coordinates of its parent.
RECT Bounds(HWND window);
void SetBounds(HWND window, const RECT& bounds);
void SetPosition(HWND window, POINT position);

// SendMessageW with pointers, handles and numbers as they are.
template <class W = WPARAM, class L = LPARAM>
LRESULT Send(HWND window, UINT message, W wParam = 0, L lParam = 0)
{
    return SendMessageW(window, message, (WPARAM)wParam, (LPARAM)lParam);
}

} // namespace zelvan
