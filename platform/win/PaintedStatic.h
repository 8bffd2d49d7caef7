#pragma once

#include "platform/win/Window.h"

namespace zelvan
{

// A static window whose client area a derived class paints. The picture is put together off screen, so it does not
// flicker.
class PaintedStatic : public Window
{
protected:
    MessageResult OnMessage(const Message& message) override;

    // Covers the whole client area.
    virtual void DoPaint(HDC dc) = 0;

    static void FillSolid(HDC dc, const RECT& area, COLORREF color);

private:
    void PaintBuffered(HDC target);
};

} // namespace zelvan
