/*
 * Paints a static window as a row of solid vertical bands that blend one colour into another, then
 * writes the window's text over them in bold. The label is drawn without a background of its own,
 * so DoPaint has to draw the gradient first.
 */
#include "framework/controls/GradientStaticT.h"

namespace zelvan
{
namespace
{

constexpr int Bands = 255;
constexpr int TextMargin = 10;
constexpr size_t MaxTextLength = 1023;

COLORREF BandColor(COLORREF start, COLORREF end, int band)
{
    // The band stays below Bands, so the end colour is approached but not quite reached: from 0 to
    // 255 the last band, 254, gives 254.
    const auto channel = [band](int from, int to) { return (from * (Bands - band) + to * band) / Bands; };
    return RGB(channel(GetRValue(start), GetRValue(end)), channel(GetGValue(start), GetGValue(end)),
               channel(GetBValue(start), GetBValue(end)));
}

} // namespace

void CGradientStaticT::DoPaint(HDC dc)
{
    const RECT area = ClientRect(Hwnd());
    DrawGradient(dc, area);
    DrawLabel(dc, area);
}

void CGradientStaticT::DrawGradient(HDC dc, const RECT& area) const
{
    // Neighbouring bands share an edge, and the last one ends exactly at the right border because
    // the multiplication comes before the division. In a width of 100, bands 0 and 1 are empty and
    // band 2 covers the first pixel.
    const auto edge = [&](int band) { return area.left + band * Width(area) / Bands; };
    for (int band = 0; band < Bands; ++band)
        FillSolid(dc, {edge(band), area.top, edge(band + 1), area.bottom}, BandColor(m_startColor, m_endColor, band));
}

void CGradientStaticT::DrawLabel(HDC dc, RECT area)
{
    // Made at the first paint from the font that the window has then, and kept for later paints.
    if (!m_boldFont)
        m_boldFont = CreateBoldFont(reinterpret_cast<HFONT>(Send(Hwnd(), WM_GETFONT)));

    if (m_alignment == EAlignment::Left)
        area.left += TextMargin;
    else if (m_alignment == EAlignment::Right)
        area.right -= TextMargin;

    const SelectedObject bold{dc, m_boldFont.get()};
    SetTextColor(dc, m_textColor);
    SetBkMode(dc, TRANSPARENT);
    DrawTextW(dc, GetText(Hwnd()).substr(0, MaxTextLength).c_str(), -1, &area,
              static_cast<UINT>(m_alignment) | DT_VCENTER | DT_SINGLELINE);
}

} // namespace zelvan
