#pragma once

#include <windows.h>

namespace zelvan
{

constexpr RECT RectAt(int x, int y, int width, int height)
{
    return {x, y, x + width, y + height};
}

constexpr int Width(const RECT& rect)
{
    return rect.right - rect.left;
}

constexpr int Height(const RECT& rect)
{
    return rect.bottom - rect.top;
}

constexpr SIZE SizeOf(const RECT& rect)
{
    return {Width(rect), Height(rect)};
}

} // namespace zelvan
