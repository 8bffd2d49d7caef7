/*
 * Computes a shaded disc pixel by pixel and copies it to the device context as one bitmap. DrawLed
 * turns the centre of each pixel into coordinates measured in radii, and ColorAt layers lens,
 * highlight, rim and dialog background for it by repeated calls of Blend. Nothing is kept between
 * calls.
 */
#include "standins/led/LedPicture.h"

#include "platform/win/Geometry.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace zelvan::standins
{
namespace
{

constexpr COLORREF Black = RGB(0, 0, 0);
constexpr COLORREF White = RGB(255, 255, 255);

// The share is clamped to 0 (all base) and 1 (all overlay).
COLORREF Blend(COLORREF base, COLORREF overlay, double share)
{
    const auto channel = [&](int from, int to) { return std::lround(std::lerp(from, to, std::clamp(share, 0., 1.))); };
    return RGB(channel(GetRValue(base), GetRValue(overlay)), channel(GetGValue(base), GetGValue(overlay)),
               channel(GetBValue(base), GetBValue(overlay)));
}

// x and y count from the centre, in radii; pixel is the size of one pixel, over which the edges are smoothed.
COLORREF ColorAt(double x, double y, double pixel, COLORREF color, bool isLit)
{
    constexpr double lensRadius = 0.82, evenRadius = 0.4, glintOffset = 0.36, glintRadius = 0.34;
    const double distance = std::hypot(x, y);
    // Is 1 at a point up and left of the centre and negative beyond glintRadius, where the clamp
    // in Blend leaves no white.
    const double glint = 1 - std::hypot(x + glintOffset, y + glintOffset) / glintRadius;

    COLORREF lens = isLit ? color : Blend(color, Black, 0.75);
    lens = Blend(lens, Black, (distance - evenRadius) * 0.7);
    lens = Blend(lens, White, glint * (isLit ? 1.3 : 0.6));
    const COLORREF bezel = Blend(RGB(80, 80, 80), RGB(190, 190, 190), 0.5 + (x + y) / 3);

    // Adding 0.5 centres the soft edge on lensRadius: at 20 pixels across, pixel is 0.1 and the
    // ramp runs from 0.77 to 0.87.
    const COLORREF led = Blend(lens, bezel, (distance - lensRadius) / pixel + 0.5);
    return Blend(led, GetSysColor(COLOR_BTNFACE), (distance - 1) / pixel + 1);
}

} // namespace

void DrawLed(HDC dc, const RECT& bounds, COLORREF color, bool isLit)
{
    const auto [width, height] = SizeOf(bounds);
    if (width <= 0 || height <= 0)
        return;

    // The shorter side spans two radii, which keeps the LED round in an oblong rectangle.
    const double pixel = 2.0 / std::min(width, height);
    std::vector<RGBQUAD> pixels;
    // A positive biHeight means a bottom-up bitmap, so the lowest row goes in first.
    for (int row = height - 1; row >= 0; --row)
    {
        for (int column = 0; column < width; ++column)
        {
            const double x = (column + 0.5 - width / 2.0) * pixel;
            const double y = (row + 0.5 - height / 2.0) * pixel;
            const COLORREF shade = ColorAt(x, y, pixel, color, isLit);
            pixels.push_back({GetBValue(shade), GetGValue(shade), GetRValue(shade)});
        }
    }
    const BITMAPINFO format{
        {.biSize = sizeof(BITMAPINFOHEADER), .biWidth = width, .biHeight = height, .biPlanes = 1, .biBitCount = 32}};
    StretchDIBits(dc, bounds.left, bounds.top, width, height, 0, 0, width, height, pixels.data(), &format,
                  DIB_RGB_COLORS, SRCCOPY);
}

} // namespace zelvan::standins
