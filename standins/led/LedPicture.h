#pragma once

#include <windows.h>

namespace zelvan::standins
{

// Fills the rectangle with a round LED on the colour of a dialog. The middle of a lit LED has exactly its colour, that
// of a dark one a quarter of it.
void DrawLed(HDC dc, const RECT& bounds, COLORREF color, bool isLit);

} // namespace zelvan::standins
