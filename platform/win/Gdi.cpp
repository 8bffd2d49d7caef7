#include "platform/win/Gdi.h"

#include "platform/win/ThisModule.h"

#include <string>

namespace zelvan
{
namespace
{

UniqueBitmap LoadDibSection(HINSTANCE module, const wchar_t* name, SIZE size, UINT flags)
{
    return UniqueBitmap{
        static_cast<HBITMAP>(LoadImageW(module, name, IMAGE_BITMAP, size.cx, size.cy, flags | LR_CREATEDIBSECTION))};
}

} // namespace

HFONT DefaultGuiFont()
{
    return static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
}

LOGFONTW DescribeFont(HFONT font)
{
    LOGFONTW description{};
    GetObjectW(font, sizeof description, &description);
    return description;
}

UniqueFont CreateBoldFont(HFONT regular)
{
    LOGFONTW description = DescribeFont(regular);
    description.lfWeight = FW_BOLD;
    return UniqueFont{CreateFontIndirectW(&description)};
}

SIZE MeasureText(HWND window, std::wstring_view text, HFONT font)
{
    const WindowDC dc{window};
    const SelectedObject selected{dc, font};
    SIZE size{};
    GetTextExtentPoint32W(dc, text.data(), static_cast<int>(text.size()), &size);
    return size;
}

SIZE BitmapSize(HBITMAP bitmap)
{
    BITMAP description{};
    GetObjectW(bitmap, sizeof description, &description);
    return {description.bmWidth, description.bmHeight};
}

UniqueBitmap LoadBitmapFile(std::wstring_view path, SIZE size)
{
    return LoadDibSection(nullptr, std::wstring{path}.c_str(), size, LR_LOADFROMFILE);
}

UniqueBitmap LoadBitmapResource(WORD id, SIZE size)
{
    return LoadDibSection(ThisModule(), MAKEINTRESOURCEW(id), size, 0);
}

} // namespace zelvan
