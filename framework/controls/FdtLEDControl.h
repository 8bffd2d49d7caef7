#pragma once

#include "framework/controls/FdtControlBase.h"
#include "framework/controls/LedIndicator.h"

namespace zelvan
{

// Shows a bit field as a column of LEDs, one for each "BitEnumerator" of the data that came last.
class CFdtLEDControl : public CFdtControlBase
{
public:
    static constexpr std::wstring_view TypeName = L"FdtLEDControl";

    CFdtLEDControl(ControlId controlId, const ControlSite& site);

    std::wstring GetTypeName() const override { return std::wstring{TypeName}; }
    void Destroy() override;
    // Never throws: a bad attribute, or an LED that cannot be created, ends the update there.
    void Update(const XmlNode& data) override;
    void UpdateEnableState() override;

    // The height is that of the rows alone.
    SIZE GetSize() const override;
    void MoveTo(int x, int y) override;

private:
    void CreateWindows() override;

    bool LedsDiffer(const std::vector<XmlNode>& bits) const;
    void UpdateLed(const XmlNode& bit, std::uint32_t controlValue);
    CLedIndicator* FindLed(std::uint32_t value) const;
    CLedIndicator& AddLed(std::uint32_t value);
    void RemoveLeds();
    void LayoutLeds();
    void PlaceLed(size_t row);

    std::vector<std::unique_ptr<CLedIndicator>> m_leds;
};

} // namespace zelvan
