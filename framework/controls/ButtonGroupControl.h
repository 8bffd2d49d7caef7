#pragma once

#include "framework/controls/FdtControlBase.h"
#include "platform/win/Focus.h"

namespace zelvan
{

// The text of a CGroupButton, in a static of its own. The button has no text to show its keyboard focus on, so this
// shows it as the system does on the text of a check box: a focus rectangle around it.
class CGroupButtonCaption : public Window
{
public:
    // Between the text and the left, top and right edges: room for the focus rectangle and one free pixel, so that
    // the rectangle lies on no stroke of the text.
    static constexpr int Margin = 2;

    explicit CGroupButtonCaption(const Window& button) : m_button{button} {}

private:
    MessageResult OnMessage(const Message& message) override;
    void Paint(HDC dc) const;
    bool ShowsFocus() const;

    const Window& m_button;
};

// A check box or a radio button of a CButtonGroupControl.
class CGroupButton : public Window
{
public:
    bool IsChecked() const { return Send(Hwnd(), BM_GETCHECK) == BST_CHECKED; }
    void SetChecked(bool checked) { Send(Hwnd(), BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED); }
    void Enable(bool enable, const FocusSuccessor& successor)
    {
        SetEnabled(Hwnd(), enable && !m_disabledAtAttach, successor);
    }
    // From then on the button stays disabled.
    void MarkDisabledAtAttach() { m_disabledAtAttach = true; }
    // Has no window when the button shows its text itself.
    CGroupButtonCaption& Caption() { return m_caption; }

private:
    MessageResult OnMessage(const Message& message) override;
    MessageResult OnReflected(const Message& message) final;
    virtual void OnClicked() = 0;

    bool m_disabledAtAttach = false;
    CGroupButtonCaption m_caption{*this};
};

// What the controls share that are a label, a state icon and a number of check boxes or radio buttons.
class CButtonGroupControl : public CFdtControlBase
{
protected:
    // Between two rows, and between two columns.
    static constexpr int ItemGap = 10;

    struct Item
    {
        std::wstring_view caption;
        std::wstring_view tooltip;
    };

    CButtonGroupControl(ControlId controlId, const ControlSite& site);

    // In the order in which they are shown.
    virtual std::vector<CGroupButton*> GetButtons() const = 0;

    // The button has no text of its own: its caption is a static behind it.
    void CreateButton(CGroupButton& button, const Item& item, DWORD style, POINT position, int captionWidth);
    // False when the window does not exist.
    bool AttachButton(CGroupButton& button, const Item& item, HWND window);

    void EnableAllButtons(bool enable);
    bool HasEnabledButton() const;
};

} // namespace zelvan
