/*
 * Gives the area tests a bitmap file on disk and a click with the real mouse. The file is built in
 * memory, written once and left for the destructor to delete; the click moves the cursor and then
 * pumps messages so that its effects are there on return.
 */
#include "tests/areas/AreaSupport.h"

#include <cstdio>

namespace zelvan::test
{

BitmapFile::BitmapFile(SIZE size, COLORREF left, COLORREF right)
{
    std::vector<RGBQUAD> pixels;
    for (int index = 0; index < size.cx * size.cy; ++index)
    {
        const COLORREF color = index % size.cx < size.cx / 2 ? left : right;
        // RGBQUAD stores blue, green, red, while COLORREF is read here through its channel macros.
        pixels.push_back({GetBValue(color), GetGValue(color), GetRValue(color)});
    }
    const BITMAPINFOHEADER info{sizeof info, size.cx, size.cy, 1, 32};
    const BITMAPFILEHEADER header{.bfType = MAKEWORD('B', 'M'), .bfOffBits = sizeof header + sizeof info};

    wchar_t folder[MAX_PATH];
    GetTempPathW(MAX_PATH, folder);
    GetTempFileNameW(folder, L"bmp", 0, m_path);
    FILE* file = _wfopen(m_path, L"wb");
    std::fwrite(&header, sizeof header, 1, file);
    std::fwrite(&info, sizeof info, 1, file);
    std::fwrite(pixels.data(), sizeof(RGBQUAD), pixels.size(), file);
    std::fclose(file);
}

void ClickMouse(HWND window, const RECT& target, DWORD down, DWORD up)
{
    POINT point{target.left + Width(target) / 2, target.top + Height(target) / 2};
    ClientToScreen(window, &point);
    SetCursorPos(point.x, point.y);
    mouse_event(down, 0, 0, 0, 0);
    mouse_event(up, 0, 0, 0, 0);
    PumpMessages();
}

} // namespace zelvan::test
