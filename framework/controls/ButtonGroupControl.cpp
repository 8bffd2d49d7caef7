/*
 * Handles check boxes and radio buttons as one group. A button created here has no text: its
 * caption, a separate static, paints the text and, while the button has the keyboard focus, a
 * rectangle round it, so the button invalidates the caption when focus or UI state changes. A
 * button that is taken over shows its text itself. Derived controls supply the list of buttons,
 * through which the whole group is enabled or disabled.
 */
#include "framework/controls/ButtonGroupControl.h"

#include <algorithm>

namespace zelvan
{
namespace
{

constexpr int ButtonWidth = 25;
constexpr int ButtonHeight = 16;
constexpr int CaptionHeight = 24;

} // namespace

MessageResult CGroupButtonCaption::OnMessage(const Message& message)
{
    if (message.id != WM_PAINT)
        return NotHandled;
    const PaintDC dc{Hwnd()};
    Paint(dc);
    return 0;
}

// As the static paints its text, but inside the margin.
void CGroupButtonCaption::Paint(HDC dc) const
{
    const RECT client = ClientRect(Hwnd());
    // The parent is asked for the brush as for a real static, which also lets it set the text
    // colour in the dc before the text is drawn.
    const auto brush = reinterpret_cast<HBRUSH>(Send(GetParent(Hwnd()), WM_CTLCOLORSTATIC, dc, Hwnd()));
    FillRect(dc, &client, brush ? brush : GetSysColorBrush(COLOR_BTNFACE));
    const SelectedObject font{dc, reinterpret_cast<HFONT>(Send(Hwnd(), WM_GETFONT))};
    SetBkMode(dc, TRANSPARENT);

    // Drawing and measuring share these flags, so that the measured rectangle has the same line
    // breaks as the text.
    constexpr UINT format = DT_LEFT | DT_WORDBREAK | DT_EXPANDTABS;
    const std::wstring text = GetText(Hwnd());
    RECT bounds{client.left + Margin, client.top + Margin, client.right - Margin, client.bottom};
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &bounds, format);
    if (!ShowsFocus())
        return;
    // The focus rectangle inverts what is below it, so it comes after the text, round the part of it that shows.
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &bounds, format | DT_CALCRECT);
    InflateRect(&bounds, Margin, Margin);
    IntersectRect(&bounds, &bounds, &client);
    DrawFocusRect(dc, &bounds);
}

bool CGroupButtonCaption::ShowsFocus() const
{
    const HWND button = m_button.Hwnd();
    // Windows can hide focus rectangles until the keyboard is used, and the button's UI state
    // tells whether it does so now.
    return button && GetFocus() == button && !(Send(button, WM_QUERYUISTATE) & UISF_HIDEFOCUS);
}

MessageResult CGroupButton::OnMessage(const Message& message)
{
    switch (message.id)
    {
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
    case WM_UPDATEUISTATE:
        // A button that was taken over has no caption window, and InvalidateRect with a null
        // handle would repaint all windows on the screen.
        if (m_caption.Hwnd())
            InvalidateRect(m_caption.Hwnd(), nullptr, TRUE);
        return NotHandled;
    default: return NotHandled;
    }
}

MessageResult CGroupButton::OnReflected(const Message& message)
{
    if (message.IsCommand(BN_CLICKED))
        OnClicked();
    return NotHandled;
}

CButtonGroupControl::CButtonGroupControl(ControlId controlId, const ControlSite& site)
    : CFdtControlBase{controlId, site}
{
    m_metrics.controlHeight = ButtonHeight;
}

void CButtonGroupControl::CreateButton(CGroupButton& button, const Item& item, DWORD style, POINT position,
                                       int captionWidth)
{
    const RECT bounds = RectAt(position.x, position.y, ButtonWidth, m_metrics.controlHeight);
    CreateField(button, {.className = WC_BUTTONW, .style = PartStyle | style, .bounds = bounds});
    // Without SS_NOTIFY a static lets the mouse through to its parent, and the caption's tooltip
    // would not notice the pointer.
    CreateField(button.Caption(), {.className = WC_STATICW,
                                   .style = PartStyle | SS_NOTIFY,
                                   .bounds = RectAt(bounds.right, bounds.top, captionWidth, CaptionHeight),
                                   .text = item.caption});
    SetTooltip(button.Hwnd(), item.tooltip);
    SetTooltip(button.Caption().Hwnd(), item.tooltip);
}

bool CButtonGroupControl::AttachButton(CGroupButton& button, const Item& item, HWND window)
{
    if (!AttachField(button, window))
        return false;
    // Read before the group enables anything, so this is the state that the window came with.
    if (!IsWindowEnabled(window))
        button.MarkDisabledAtAttach();
    SetText(window, item.caption);
    if (!item.tooltip.empty())
        SetTooltip(window, item.tooltip);
    return true;
}

void CButtonGroupControl::EnableAllButtons(bool enable)
{
    // Not to the next button of the group, which would press itself or take the user's Space.
    const FocusSuccessor successor = NextFocus();
    for (CGroupButton* button : GetButtons())
        button->Enable(enable, successor);
}

bool CButtonGroupControl::HasEnabledButton() const
{
    // IsWindowEnabled answers FALSE for a null handle, so a button without a window counts as
    // disabled.
    return std::ranges::any_of(GetButtons(), IsWindowEnabled, &CGroupButton::Hwnd);
}

} // namespace zelvan
