#pragma once

#include "platform/win/Handle.h"

#include <string_view>

namespace zelvan
{

// The device context of a window's client area, given back at the end of the scope.
class WindowDC
{
public:
    explicit WindowDC(HWND window) : m_window{window}, m_dc{GetDC(window)} {}
    ~WindowDC() { ReleaseDC(m_window, m_dc); }
    WindowDC(const WindowDC&) = delete;
    WindowDC& operator=(const WindowDC&) = delete;

    operator HDC() const { return m_dc; }

private:
    HWND m_window;
    HDC m_dc;
};

// The device context for answering WM_PAINT.
class PaintDC
{
public:
    explicit PaintDC(HWND window) : m_window{window} { BeginPaint(window, &m_paint); }
    ~PaintDC() { EndPaint(m_window, &m_paint); }
    PaintDC(const PaintDC&) = delete;
    PaintDC& operator=(const PaintDC&) = delete;

    operator HDC() const { return m_paint.hdc; }

private:
    HWND m_window;
    PAINTSTRUCT m_paint{};
};

// Selects an object into a device context until the end of the scope. A null object selects nothing.
class SelectedObject
{
public:
    SelectedObject(HDC dc, HGDIOBJ object) : m_dc{dc}, m_previous{object ? SelectObject(dc, object) : nullptr} {}
    ~SelectedObject()
    {
        if (m_previous)
            SelectObject(m_dc, m_previous);
    }
    SelectedObject(const SelectedObject&) = delete;
    SelectedObject& operator=(const SelectedObject&) = delete;

private:
    HDC m_dc;
    HGDIOBJ m_previous;
};

HFONT DefaultGuiFont();
LOGFONTW DescribeFont(HFONT font);
UniqueFont CreateBoldFont(HFONT regular);

// The size of one line of text in a window. Without a font it is measured in the device context's default one.
SIZE MeasureText(HWND window, std::wstring_view text, HFONT font = nullptr);

// (0, 0) for a null bitmap.
SIZE BitmapSize(HBITMAP bitmap);

// A size of (0, 0) keeps the bitmap's own. Null when it does not load.
UniqueBitmap LoadBitmapFile(std::wstring_view path, SIZE size = {});
UniqueBitmap LoadBitmapResource(WORD id, SIZE size = {});

} // namespace zelvan
