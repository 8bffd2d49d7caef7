#pragma once

#include "framework/controls/ButtonGroupControl.h"
#include "framework/core/util/ChoiceCollection.h"

namespace zelvan
{

class CFdtOptionControl;

class COptionButton : public CGroupButton
{
public:
    COptionButton(CFdtOptionControl& owner, std::wstring_view value) : m_owner{owner}, m_value{value} {}

    // The tag of its choice.
    const std::wstring& GetValue() const { return m_value; }

private:
    void OnClicked() override;

    CFdtOptionControl& m_owner;
    const std::wstring m_value;
};

// One of a few choices, as a group of radio buttons. No layout element makes it: whoever wants one constructs it.
class CFdtOptionControl : public CButtonGroupControl
{
public:
    static constexpr std::wstring_view TypeName = L"FdtOptionControl";

    CFdtOptionControl(ControlId controlId, const ControlSite& site);

    std::wstring GetTypeName() const override { return std::wstring{TypeName}; }
    // Data without a value select the first choice.
    void Update(const XmlNode& data) override;
    void UpdateEnableState() override;

    // Both take effect at Create. Of choices without a selection the first is selected.
    void SetChoices(const CChoiceCollection& choices);
    // A line is a row when horizontal, else a column. Throws for lines of no items.
    void SetLayout(bool horizontal, std::uint32_t itemsPerLine);
    // The value of each choice is the handle of its radio button; a choice without such a window is left out.
    void AttachWindows(HWND label, HWND icon, const CChoiceCollection& choices);

    CChoice GetSelectedChoice() const { return m_choices.GetSelectedChoice(); }
    void EnableButtons(bool enable);
    bool IsAnyButtonEnabled() const { return HasEnabledButton(); }
    void UpdateChecks();
    void OnOptionSelected(std::wstring_view value);

private:
    void CreateWindows() override;
    std::vector<CGroupButton*> GetButtons() const override;
    POINT PositionOf(std::uint32_t index) const;

    CChoiceCollection m_choices;
    std::vector<std::unique_ptr<COptionButton>> m_buttons;
    bool m_horizontal = false;
    std::uint32_t m_itemsPerLine = UINT32_MAX;
};

} // namespace zelvan
