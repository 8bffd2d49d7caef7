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
    if (message.id != WM_PAINT || !ShowsFocus())
        return NotHandled;
    // The focus rectangle inverts what is below it, so the text must be drawn whole first.
    InvalidateRect(Hwnd(), nullptr, TRUE);
    CallDefault(message);
    DrawFocus();
    return 0;
}

bool CGroupButtonCaption::ShowsFocus() const
{
    const HWND button = m_button.Hwnd();
    return button && GetFocus() == button && !(Send(button, WM_QUERYUISTATE) & UISF_HIDEFOCUS);
}

void CGroupButtonCaption::DrawFocus() const
{
    const std::wstring text = GetText(Hwnd());
    const RECT client = ClientRect(Hwnd());
    const WindowDC dc{Hwnd()};
    const SelectedObject font{dc, reinterpret_cast<HFONT>(Send(Hwnd(), WM_GETFONT))};
    RECT focus = client;
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &focus, DT_CALCRECT | DT_WORDBREAK);
    // One pixel clear of the text where there is room.
    InflateRect(&focus, 1, 1);
    OffsetRect(&focus, 1, 1);
    IntersectRect(&focus, &focus, &client);
    DrawFocusRect(dc, &focus);
}

MessageResult CGroupButton::OnMessage(const Message& message)
{
    switch (message.id)
    {
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
    case WM_UPDATEUISTATE:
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
    if (!IsWindowEnabled(window))
        button.MarkDisabledAtAttach();
    SetText(window, item.caption);
    if (!item.tooltip.empty())
        SetTooltip(window, item.tooltip);
    return true;
}

void CButtonGroupControl::EnableAllButtons(bool enable)
{
    for (CGroupButton* button : GetButtons())
        button->Enable(enable);
}

bool CButtonGroupControl::HasEnabledButton() const
{
    return std::ranges::any_of(GetButtons(), IsWindowEnabled, &CGroupButton::Hwnd);
}

} // namespace zelvan
