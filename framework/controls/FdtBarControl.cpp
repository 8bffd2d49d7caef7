/*
 * Shows a process value as a ladder of lines on black, lit from the bottom up to the value, with a
 * caption below. Update takes limits, value and unit from XML and asks for a repaint when one of
 * them has changed. DoPaint then passes the stored numbers, cut to integers, to DrawBar, which
 * draws the caption first because the ladder ends above it.
 */
#include "framework/controls/FdtBarControl.h"

#include "framework/core/util/Conversions.h"
#include "framework/core/util/GlobalUtilities.h"
#include "platform/win/Focus.h"

#include <cmath>
#include <tuple>

namespace zelvan
{
namespace
{

constexpr int Decimals = 2;

constexpr COLORREF Black = RGB(0, 0, 0);
constexpr COLORREF DarkGreen = RGB(0, 125, 0);
constexpr COLORREF BrightGreen = RGB(0, 255, 0);

constexpr int TopMargin = 6;
constexpr int CaptionMargin = 10;
constexpr int LineSpacing = 3;

std::wstring FormatValue(double value)
{
    std::wstring text = CConversions::from_double_fixed(value, Decimals);
    // The fixed decimals shield the zeros of whole numbers: 100.00 loses its decimals and then the
    // bare point, and stays 100. Likewise 12.50 becomes 12.5.
    text.erase(text.find_last_not_of(L'0') + 1);
    if (text.ends_with(L'.'))
        text.pop_back();
    return text == L"-0" ? L"0" : text;
}

int Truncate(double value)
{
    // Converting NaN or a number beyond the range of int is undefined in C++, so NaN becomes 0 and
    // the rest is clamped first. Decimals are cut, not rounded: 7.9 gives 7.
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, INT_MIN, INT_MAX));
}

// Answers the y of the caption's top.
int DrawCaption(HDC dc, const RECT& area, int fontSize, std::wstring_view text)
{
    const UniqueFont font{CreateFontW(fontSize, fontSize, 0, 0, FW_THIN, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                                      OUT_TT_PRECIS, CLIP_DEFAULT_PRECIS, PROOF_QUALITY, VARIABLE_PITCH, L"courier")};
    const SelectedObject selected{dc, font.get()};
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);

    const int length = static_cast<int>(text.size());
    const int y = area.bottom - CaptionMargin - metrics.tmHeight;
    SetBkColor(dc, Black);
    SetTextColor(dc, BrightGreen);
    // Centred by the average character width: 5 characters of 20 pixels in an area of 150 start 25
    // pixels from its left edge.
    TextOutW(dc, area.left + (Width(area) - length * metrics.tmAveCharWidth) / 2, y, text.data(), length);
    return y;
}

} // namespace

CFdtBarControl::CFdtBarControl(ControlId controlId, const ControlSite& site) : CFdtControlBase{controlId, site}
{
    m_metrics = {.controlWidth = 150, .controlHeight = 150};
}

void CFdtBarControl::CreateWindows()
{
    CreateField(*this, {.className = WC_STATICW,
                        .style = PartStyle | WS_CLIPSIBLINGS | WS_BORDER | WS_TABSTOP,
                        .exStyle = WS_EX_CLIENTEDGE,
                        .bounds = RectAt(0, 0, m_metrics.controlWidth, m_metrics.controlHeight)});
}

void CFdtBarControl::Update(const XmlNode& data)
{
    // A refresh with the same data must not make the bar flicker.
    const auto shown = [this] { return std::tuple{m_minValue, m_maxValue, m_processValue, m_captionText, m_unitText}; };
    const auto before = shown();
    IgnoreFailure([&] {
        // The limits come before the value, because TakeValue falls back on the minimum and the
        // range check needs both.
        if (const auto maximum = data.Attribute(L"max"))
            SetMaximum(CConversions::to_double(*maximum));
        if (const auto minimum = data.Attribute(L"min"))
            SetMinimum(CConversions::to_long(*minimum));

        const auto value = data.Attribute(L"value");
        // Both limits are within the range. The negated form also reports NaN, for which every
        // comparison is false. Text that is no number raises no error here.
        if (value && TakeValue(*value) && !(m_minValue <= m_processValue && m_processValue <= m_maxValue))
            SetSemanticError(L"Process value is out of range.");
        else
            ClearSemanticError();

        SetUnit(data.Attribute(L"unit", L""));
        if (shown() != before)
            Repaint(Hwnd());
        // A missing attribute enables the bar, since it differs from 0 too.
        SetEnabled(Hwnd(), data.Attribute(L"enabled") != L"0", NextFocus());
    });
}

bool CFdtBarControl::TakeValue(const std::wstring& text)
{
    // These two stand if the text does not convert: the caption shows it unchanged, and the value
    // rests at the minimum.
    m_captionText = text;
    m_processValue = m_minValue;
    return IgnoreFailure([&] {
        const double value = CConversions::to_double(text);
        // Rounding overflows for the very largest numbers, which have no decimals anyway.
        const double rounded = CGlobalUtilities::RoundToDecimals(value, Decimals);
        m_processValue = std::isfinite(rounded) ? rounded : value;
        m_captionText = FormatValue(m_processValue);
    });
}

void CFdtBarControl::DoPaint(HDC dc)
{
    DrawBar(dc, ClientRect(Hwnd()), Truncate(m_processValue), Truncate(m_minValue), Truncate(m_maxValue), GetCaption());
}

void CFdtBarControl::DrawBar(HDC dc, const RECT& area, int value, int minimum, int maximum, std::wstring_view text)
{
    FillSolid(dc, area, Black);
    // A quarter of the width stays free on either side, and the same number is the caption's font
    // size: 37 for a width of 148.
    const int inset = Width(area) / 4;
    const int ladderTop = area.top + TopMargin;
    const int ladderBottom = DrawCaption(dc, area, inset, text) - CaptionMargin;
    const auto drawLine = [&](int y, COLORREF color) {
        FillSolid(dc, {area.left + inset, y, area.right - inset, y + 1}, color);
    };

    // Lighting starts from the last line drawn, so that bright lines fall exactly on dark ones. A
    // ladder from 6 to 106 has its last line at 105.
    int lowestLine = 0;
    for (int y = ladderTop; y <= ladderBottom; y += LineSpacing)
    {
        drawLine(y, DarkGreen);
        lowestLine = y;
    }

    // An empty range makes this infinite, which lights everything or nothing, or no number, which lights nothing.
    const double fill =
        (static_cast<double>(value) - minimum) * (ladderBottom - ladderTop) / (static_cast<double>(maximum) - minimum);
    // With that ladder, a range of 0 to 100 and a value of 50, fill is 50 and the lines from 105
    // up to 57 light. The check against the top ends the loop when the value exceeds the maximum
    // or fill is infinite.
    for (int y = lowestLine; y >= ladderBottom - fill && y >= area.top; y -= LineSpacing)
        drawLine(y, BrightGreen);
}

} // namespace zelvan
