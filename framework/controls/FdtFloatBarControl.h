#pragma once

#include "framework/controls/FdtControlBase.h"

namespace zelvan
{

// Shows a value between a minimum and a maximum as a progress bar, and all three as texts. A value outside that range
// is an error.
class CFdtFloatBarControl : public CFdtControlBase, public Window
{
public:
    static constexpr std::wstring_view TypeName = L"FdtFloatBarControl";

    CFdtFloatBarControl(ControlId controlId, const ControlSite& site);

    std::wstring GetTypeName() const override { return std::wstring{TypeName}; }
    // Never throws: a bad attribute ends the update there.
    void Update(const XmlNode& data) override;
    void UpdateEnableState() override {}
    bool Validate() override { return IsValueInRange(); }
    std::wstring GetValidationErrorText() const override;

    void AttachWindows(HWND label, HWND icon, HWND bar, HWND value, HWND minimum, HWND maximum);

    // Takes effect at Create.
    void SetVertical(bool vertical) { m_vertical = vertical; }
    // False as well while any of the three is no number.
    bool IsValueInRange() const;

private:
    // One of the three numbers. Its window shows the text that last came for it, with the unit that came along.
    struct Figure
    {
        HWND window = nullptr;
        std::optional<double> number;

        void Show(const std::optional<std::wstring>& text, const std::wstring& unit);
    };

    void CreateWindows() override;
    void CreateHorizontalParts(const RECT& label);
    void CreateVerticalParts(const RECT& label);
    void CreateBar(DWORD style, const RECT& bounds);
    bool HasNumbers() const { return m_value.number && m_minimum.number && m_maximum.number; }
    void UpdateBar();

    bool m_vertical = false;
    Figure m_value;
    Figure m_minimum;
    Figure m_maximum;
    UniqueFont m_boldFont;
};

} // namespace zelvan
