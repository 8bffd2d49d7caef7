#pragma once

#include "platform/win/WindowFunctions.h"

namespace zelvan
{

// Has a static show the replacement, which takes the place of the bitmap held for it. Call it with null before the
// window goes: a static may have made a copy of a bitmap with transparency, and never deletes that itself.
inline void ReplaceStaticBitmap(HWND window, UniqueBitmap& held, UniqueBitmap replacement)
{
    const auto shown = reinterpret_cast<HBITMAP>(Send(window, STM_SETIMAGE, IMAGE_BITMAP, replacement.get()));
    if (shown && shown != held.get())
        DeleteObject(shown);
    held = std::move(replacement);
}

} // namespace zelvan
