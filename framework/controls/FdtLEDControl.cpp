#include "framework/controls/FdtLEDControl.h"

#include "framework/core/api/IApplicationView.h"
#include "framework/core/util/Conversions.h"

namespace zelvan
{
namespace
{

constexpr int RowGap = 5;
constexpr int RowPitch = CLedIndicator::LedSize + RowGap;

// The last word of each colour is a status category of NAMUR NE 107.
COLORREF ColorOf(std::wstring_view status)
{
    constexpr COLORREF Red = RGB(255, 0, 0);
    constexpr COLORREF Orange = RGB(255, 128, 0);
    constexpr COLORREF Yellow = RGB(255, 255, 0);
    constexpr COLORREF Blue = RGB(0, 0, 255);

    if (status == L"error" || status == L"failure")
        return Red;
    if (status == L"function_check")
        return Orange;
    if (status == L"warning" || status == L"out_of_specification")
        return Yellow;
    if (status == L"maintenance_required")
        return Blue;
    return CLedIndicator::Green;
}

std::uint32_t ReadValue(const XmlNode& element)
{
    return CConversions::to_ulong(element.Attribute(L"value", L"0"));
}

} // namespace

CFdtLEDControl::CFdtLEDControl(ControlId controlId, const ControlSite& site) : CFdtControlBase{controlId, site}
{
    m_shownStates.modified = false;
}

void CFdtLEDControl::CreateWindows()
{
    CreateLabel();
    CreateStateIcon();
}

void CFdtLEDControl::Destroy()
{
    RemoveLeds();
    CFdtControlBase::Destroy();
}

void CFdtLEDControl::Update(const XmlNode& data)
{
    const CBlockEvents blocked{&m_updating};
    IgnoreFailure([&] {
        m_refreshing = false;
        ReadAvailable(data);
        ReadLabel(data, m_label);
        ReadTooltip(data, m_label);
        ReadRefreshing(data);
        ReadModified(data);

        const std::uint32_t controlValue = ReadValue(data);
        const std::vector<XmlNode> bits = data.SelectAll(L".//BitEnumerator");
        if (LedsDiffer(bits))
            RemoveLeds();
        for (const XmlNode& bit : bits)
            UpdateLed(bit, controlValue);

        ReadSemanticError(data, L"inconsistentFlag");
        UpdateEnableState();
        UpdateStateIcon();
    });
}

void CFdtLEDControl::UpdateEnableState()
{
    const bool enabled = IsEnabled();
    for (const auto& led : m_leds)
        led->Enable(enabled, NextFocus());
}

SIZE CFdtLEDControl::GetSize() const
{
    if (!IsWindow(m_label))
        return {};

    int widestRow = 0;
    for (const auto& led : m_leds)
        widestRow = std::max(widestRow, led->GetWidth());
    const int rows = static_cast<int>(m_leds.size());
    return {FieldBounds().left + widestRow, rows > 0 ? rows * RowPitch - RowGap : 0};
}

void CFdtLEDControl::MoveTo(int x, int y)
{
    CFdtControlBase::MoveTo(x, y);
    LayoutLeds();
}

bool CFdtLEDControl::LedsDiffer(const std::vector<XmlNode>& bits) const
{
    return std::ranges::any_of(bits, [this](const XmlNode& bit) { return !FindLed(ReadValue(bit)); }) ||
           bits.size() != m_leds.size();
}

void CFdtLEDControl::UpdateLed(const XmlNode& bit, std::uint32_t controlValue)
{
    const std::uint32_t mask = ReadValue(bit);
    CLedIndicator* known = FindLed(mask);
    CLedIndicator& led = known ? *known : AddLed(mask);

    const std::wstring label = bit.Attribute(L"label", L"");
    led.SetLabel(label, GetTextWidth(label, DefaultGuiFont()));
    led.SetColor(ColorOf(bit.Attribute(L"status", L"")));
    // The LED without a mask stands for "no bit is set".
    const bool lit = mask == 0 ? controlValue == 0 : (controlValue & mask) != 0;
    led.SetLit(lit);
    ReadTooltip(bit, led.GetLedWindow());
    ReadTooltip(bit, led.GetLabelWindow());
}

CLedIndicator* CFdtLEDControl::FindLed(std::uint32_t value) const
{
    const auto found = std::ranges::find(m_leds, value, &CLedIndicator::GetValue);
    return found != m_leds.end() ? found->get() : nullptr;
}

CLedIndicator& CFdtLEDControl::AddLed(std::uint32_t value)
{
    CLedIndicator& led = *m_leds.emplace_back(std::make_unique<CLedIndicator>(m_view.GetWindow(), value));
    PlaceLed(m_leds.size() - 1);
    return led;
}

void CFdtLEDControl::RemoveLeds()
{
    for (auto& led : std::exchange(m_leds, {}))
    {
        SetTooltip(led->GetLedWindow(), L"");
        SetTooltip(led->GetLabelWindow(), L"");
        led->DestroyWindows();
        DestroyLater(std::move(led));
    }
}

void CFdtLEDControl::LayoutLeds()
{
    for (size_t row = 0; row < m_leds.size(); ++row)
        PlaceLed(row);
}

void CFdtLEDControl::PlaceLed(size_t row)
{
    const POINT origin = GetPosition();
    m_leds[row]->MoveTo(origin.x + FieldBounds().left, origin.y + static_cast<int>(row) * RowPitch);
}

} // namespace zelvan
