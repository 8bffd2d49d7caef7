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
    const HWND caption =
        CreateStatic(PartStyle | SS_NOTIFY, RectAt(bounds.right, bounds.top, captionWidth, CaptionHeight));
    SetText(caption, item.caption);
    SetTooltip(button.Hwnd(), item.tooltip);
    SetTooltip(caption, item.tooltip);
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
