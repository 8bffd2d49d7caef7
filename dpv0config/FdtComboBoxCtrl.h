#pragma once

#include "framework/controls/FdtControlBase.h"
#include "platform/win/DropDownList.h"

namespace zelvan::dpv0config
{

// The windows of a slot's row: a label, an icon that marks a selection that is not saved, and the drop-down list. They
// are placed, measured and moved as those of a control, but no layout names the row, and the view does not count it
// among its controls.
class CFdtComboBoxCtrl final : public CFdtControlBase, public DropDownList
{
public:
    CFdtComboBoxCtrl(IApplicationView& view, IUIController* controller, bool changeTooltip);

    std::wstring GetTypeName() const override { return {}; }
    // The row decides whether its list takes input.
    void UpdateEnableState() override {}

    // The entry at this index, CB_ERR for none, becomes the saved one; a list that shows another stays changed.
    void MarkSaved(int selection);
    bool IsModified() const override;

private:
    // Does nothing when the view has no window.
    void CreateWindows() override;
    MessageResult OnReflected(const Message& message) override;
    void OnSelChange();
    void ShowChanged(bool changed);
    std::wstring GetStateTooltip(ControlState state) const;

    const bool m_changeTooltip;
    int m_savedSelection = CB_ERR;
    // As the icon shows it.
    bool m_changed = false;
};

} // namespace zelvan::dpv0config
