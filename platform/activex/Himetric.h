// OLE measures controls in hundredths of a millimetre. These convert at the resolution of the screen.
#pragma once

#include "platform/win/Gdi.h"

namespace zelvan
{

inline constexpr int HimetricPerInch = 2540;

inline SIZE PixelsToHimetric(SIZE pixels)
{
    const WindowDC screen{nullptr};
    return {MulDiv(pixels.cx, HimetricPerInch, GetDeviceCaps(screen, LOGPIXELSX)),
            MulDiv(pixels.cy, HimetricPerInch, GetDeviceCaps(screen, LOGPIXELSY))};
}

inline SIZE HimetricToPixels(SIZE himetric)
{
    const WindowDC screen{nullptr};
    return {MulDiv(himetric.cx, GetDeviceCaps(screen, LOGPIXELSX), HimetricPerInch),
            MulDiv(himetric.cy, GetDeviceCaps(screen, LOGPIXELSY), HimetricPerInch)};
}

} // namespace zelvan
