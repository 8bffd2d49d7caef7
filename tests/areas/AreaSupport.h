#pragma once

#include "tests/support/HostedUI.h"

#include <gmock/gmock.h>

namespace zelvan::test
{

using testing::ElementsAre;
using testing::IsEmpty;

inline constexpr COLORREF Red = RGB(255, 0, 0);
inline constexpr COLORREF Blue = RGB(0, 0, 255);
inline constexpr COLORREF White = RGB(255, 255, 255);

// In Bitmaps.rc, 2 x 1 pixels.
inline constexpr WORD RedBitmapId = 7;

// A temporary bitmap file whose left half has one colour and whose right half another.
class BitmapFile
{
public:
    BitmapFile(SIZE size, COLORREF left, COLORREF right);
    BitmapFile(SIZE size, COLORREF color) : BitmapFile{size, color, color} {}
    ~BitmapFile() { DeleteFileW(m_path); }

    std::wstring Path() const { return m_path; }

private:
    wchar_t m_path[MAX_PATH];
};

// With the real mouse, at the middle of a rectangle in the window's client area.
void ClickMouse(HWND window, const RECT& target, DWORD down = MOUSEEVENTF_LEFTDOWN, DWORD up = MOUSEEVENTF_LEFTUP);

} // namespace zelvan::test
