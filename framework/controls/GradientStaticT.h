#pragma once

#include "platform/win/PaintedStatic.h"

namespace zelvan
{

// A static window that shows its text in bold over a colour gradient from left to right.
class CGradientStaticT : public PaintedStatic
{
public:
    enum class EAlignment : UINT
    {
        Left = DT_LEFT,
        Centered = DT_CENTER,
        Right = DT_RIGHT,
    };

    explicit CGradientStaticT(EAlignment alignment = EAlignment::Left) : m_alignment{alignment} {}

    void SetStartColor(COLORREF color) { m_startColor = color; }
    void SetEndColor(COLORREF color) { m_endColor = color; }

private:
    void DoPaint(HDC dc) override;
    void DrawGradient(HDC dc, const RECT& area) const;
    void DrawLabel(HDC dc, RECT area);

    const EAlignment m_alignment;
    COLORREF m_startColor = GetSysColor(COLOR_ACTIVECAPTION);
    COLORREF m_endColor = GetSysColor(COLOR_BTNFACE);
    COLORREF m_textColor = GetSysColor(COLOR_CAPTIONTEXT);
    UniqueFont m_boldFont;
};

} // namespace zelvan
