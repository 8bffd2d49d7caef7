#pragma once

#include "framework/controls/ButtonGroupControl.h"
#include "framework/core/api/BitEnumerator.h"

namespace zelvan
{

// A 32-bit field as a column of check boxes. A box is checked when all bits of its mask are set, and a click hands the
// whole new value to the edit model.
class CFdtBitEnumeratedControl : public CButtonGroupControl
{
public:
    static constexpr std::wstring_view TypeName = L"FdtBitEnumeratedControl";

    CFdtBitEnumeratedControl(ControlId controlId, const ControlSite& site) : CButtonGroupControl{controlId, site} {}

    std::wstring GetTypeName() const override { return std::wstring{TypeName}; }
    // A value that does not convert leaves the one before.
    void Update(const XmlNode& data) override;
    void UpdateEnableState() override;
    RECT GetBoundingRect() const override;
    bool Validate() override;

    // Takes effect at Create.
    void SetEnumerators(const std::vector<CBitEnumerator>& enumerators) { m_enumerators = enumerators; }
    // An enumerator whose window does not exist gets no box.
    void AttachWindows(HWND label, HWND icon, const std::vector<CBitEnumerator>& enumerators);

    std::uint32_t GetValue() const { return m_value; }
    std::wstring GetValidationError() const { return GetValidationErrorText(); }
    void EnableChecks(bool enable) { EnableAllButtons(enable); }
    bool IsAnyCheckEnabled() const { return HasEnabledButton(); }
    void UpdateChecks();
    // Every box follows the new value at once.
    void OnBitChanged(std::uint32_t mask, bool checked);

private:
    void CreateWindows() override;
    std::vector<CGroupButton*> GetButtons() const override;
    void ReadValue(const XmlNode& data);
    int CaptionWidth() const;

    std::vector<CBitEnumerator> m_enumerators;
    std::uint32_t m_value = 0;
    int m_textWidth = 0;
};

class CBitEnumeratedCheckBox : public CGroupButton
{
public:
    CBitEnumeratedCheckBox(CFdtBitEnumeratedControl& owner, std::uint32_t mask) : m_owner{owner}, m_mask{mask} {}

private:
    void OnClicked() override { m_owner.OnBitChanged(m_mask, IsChecked()); }

    CFdtBitEnumeratedControl& m_owner;
    const std::uint32_t m_mask;
};

} // namespace zelvan
