#pragma once

#include <windows.h>

#include <algorithm>

namespace zelvan
{

// The size at which an image fits the height, in its own proportions. An image is never enlarged.
constexpr SIZE FitImageSize(SIZE image, int maxHeight)
{
    if (image.cy <= maxHeight || image.cy <= 0)
        return image;
    // To the functions that load and copy images, a width of 0 would mean the full width.
    return {std::max(1L, static_cast<LONG>(LONGLONG{image.cx} * maxHeight / image.cy)), maxHeight};
}

} // namespace zelvan
