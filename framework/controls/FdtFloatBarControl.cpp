#include "framework/controls/FdtFloatBarControl.h"

#include "framework/core/text/ITextResource.h"
#include "framework/core/util/Conversions.h"

#include <cmath>

namespace zelvan
{
namespace
{

constexpr int Spacing = 5;
constexpr int LimitHeight = 32;
constexpr DWORD TextStyle = WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | SS_NOTIFY;

int BarPosition(double value, double minimum, double maximum)
{
    constexpr double Full = 100;
    if (value < minimum)
        return 0;
    if (value > maximum)
        return Full;

    // An empty range gives no number.
    const double position = (value - minimum) * Full / (maximum - minimum);
    return std::isnan(position) ? 0 : static_cast<int>(std::min(position, Full));
}

int PointSizeOfDefaultFont(HWND window)
{
    constexpr int PointsPerInch = 72;
    const int pixelsPerInch = GetDeviceCaps(WindowDC{window}, LOGPIXELSY);
    return pixelsPerInch > 0 ? -DescribeFont(DefaultGuiFont()).lfHeight * PointsPerInch / pixelsPerInch : 0;
}

} // namespace

CFdtFloatBarControl::CFdtFloatBarControl(ControlId controlId, const ControlSite& site)
    : CFdtControlBase{controlId, site}
{
    m_metrics.labelHeight = 24;
    m_shownStates.modified = false;
}

void CFdtFloatBarControl::CreateWindows()
{
    const RECT label = RectAt(IconSize + Spacing, 0, m_metrics.labelWidth, m_metrics.labelHeight);
    m_boldFont = CreateBoldFont(DefaultGuiFont());
    CreateStateIcon({0, 0});
    m_label = CreateStatic(TextStyle, label);
    if (m_vertical)
        CreateVerticalParts(label);
    else
        CreateHorizontalParts(label);
}

// The value stands beside the label, the bar under both, and the limits under its ends.
void CFdtFloatBarControl::CreateHorizontalParts(const RECT& label)
{
    const auto [width, height] = SizeOf(label);
    const RECT value = RectAt(label.right + Spacing, label.top, width, height);
    const RECT bar = RectAt(label.left, label.bottom + Spacing, value.right - label.left, height);
    const auto limitAt = [&](int x) { return RectAt(x, bar.bottom + Spacing, Width(label) / 2, LimitHeight); };

    m_value.window = CreateStatic(TextStyle | SS_RIGHT, value, m_boldFont.get());
    CreateBar(0, bar);
    m_minimum.window = CreateStatic(TextStyle, limitAt(bar.left));
    m_maximum.window = CreateStatic(TextStyle | SS_RIGHT, limitAt(bar.right - width / 2));
}

// Label, value and bar stand one below the other, and the limits beside the bar's ends.
void CFdtFloatBarControl::CreateVerticalParts(const RECT& label)
{
    const auto [width, height] = SizeOf(label);
    const RECT value = RectAt(label.left, label.bottom + Spacing, width, height);
    const RECT bar = RectAt(label.left, value.bottom + Spacing, height, width * 3 / 2);
    const auto limitAt = [&](int y) { return RectAt(bar.right + Spacing, y, Width(label) / 2, LimitHeight); };

    m_value.window = CreateStatic(TextStyle, value, m_boldFont.get());
    CreateBar(PBS_VERTICAL, bar);
    m_minimum.window = CreateStatic(TextStyle, limitAt(bar.bottom - 2 * PointSizeOfDefaultFont(Hwnd())));
    m_maximum.window = CreateStatic(TextStyle, limitAt(bar.top));
}

void CFdtFloatBarControl::CreateBar(DWORD style, const RECT& bounds)
{
    CreateField(*this,
                {.className = PROGRESS_CLASSW, .style = WS_CHILD | WS_VISIBLE | PBS_SMOOTH | style, .bounds = bounds});
}

void CFdtFloatBarControl::AttachWindows(HWND label, HWND icon, HWND bar, HWND value, HWND minimum, HWND maximum)
{
    AttachLabelAndIcon(label, icon);
    AttachField(*this, bar);
    m_value.window = AttachStatic(value, SS_NOTIFY);
    m_minimum.window = AttachStatic(minimum, SS_NOTIFY);
    m_maximum.window = AttachStatic(maximum, SS_NOTIFY);
}

void CFdtFloatBarControl::Update(const XmlNode& data)
{
    const CBlockEvents blocked{&m_updating};
    IgnoreFailure([&] {
        m_refreshing = false;
        ReadAvailable(data);
        const std::wstring unit = data.Attribute(L"unit", L"");
        m_value.Show(data.Attribute(L"value"), unit);
        m_minimum.Show(data.Attribute(L"min"), unit);
        m_maximum.Show(data.Attribute(L"max"), unit);
        UpdateBar();
        ReadSemanticError(data);
        ReadLabel(data, m_label);
        ReadTooltip(data, m_label);
        ReadRefreshing(data);
        ReadEnabled(data);
        ReadVisible(data);
        UpdateStateIcon();
    });
}

void CFdtFloatBarControl::Figure::Show(const std::optional<std::wstring>& text, const std::wstring& unit)
{
    if (!text)
        return;
    SetText(window, *text + unit);
    if (!IgnoreFailure([&] { number = CConversions::to_double(*text); }))
        number.reset();
}

void CFdtFloatBarControl::UpdateBar()
{
    if (HasNumbers())
        Send(Hwnd(), PBM_SETPOS, BarPosition(*m_value.number, *m_minimum.number, *m_maximum.number));
}

bool CFdtFloatBarControl::IsValueInRange() const
{
    return HasNumbers() && m_minimum.number <= m_value.number && m_value.number <= m_maximum.number;
}

std::wstring CFdtFloatBarControl::GetValidationErrorText() const
{
    const ITextResource* texts = GetTextResource();
    return texts ? texts->GetText(L"FdtFloatBarControl_Value_Out_Of_Range") : L"";
}

} // namespace zelvan
