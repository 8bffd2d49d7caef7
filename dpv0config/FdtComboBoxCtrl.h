#pragma once

#include "framework/controls/FdtControlBase.h"
#include "framework/core/api/IUIController.h"
#include "platform/win/DropDownList.h"

#include <array>

namespace zelvan::dpv0config
{

// The windows of a slot's row: a label, an icon that marks a selection that is not saved, and the drop-down list.
class CFdtComboBoxCtrl final : public DropDownList
{
public:
    CFdtComboBoxCtrl(IApplicationView& view, IUIController* controller, bool changeTooltip)
        : m_view{view}, m_controller{controller}, m_changeTooltip{changeTooltip}
    {
    }

    // Does nothing when the view has no window.
    void Create();
    void DestroyWindows();
    void SetLabel(std::wstring_view label);
    void SetEnabled(bool enabled);

    // The three windows as one, in the view's client coordinates.
    void MoveTo(int x, int y);
    SIZE GetSize() const;
    POINT GetPosition() const;

    // The selection on display becomes the saved one.
    void MarkSaved();
    bool IsModified() const;
    std::wstring GetStateTooltip(ControlState state) const;

private:
    MessageResult OnReflected(const Message& message) override;
    void OnSelChange();
    void ShowChanged(bool changed);
    std::array<HWND, 3> GetWindows() const { return {m_label.Hwnd(), m_icon.Hwnd(), Hwnd()}; }
    RECT GetBoundingRect() const;

    IApplicationView& m_view;
    IUIController* const m_controller;
    const bool m_changeTooltip;
    const int m_labelWidth = CFdtControlBase::GetGlobalLabelWidth();
    Window m_label;
    Window m_icon;
    int m_savedSelection = CB_ERR;
    // As the icon shows it.
    bool m_changed = false;
};

} // namespace zelvan::dpv0config
