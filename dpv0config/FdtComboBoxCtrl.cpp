#include "dpv0config/FdtComboBoxCtrl.h"

#include "dpv0config/DPV0ConfigDlg.h"
#include "framework/core/services/SharedIcons.h"

namespace zelvan::dpv0config
{
namespace
{

constexpr int LabelHeight = 32;
constexpr int IconSize = CSharedIcons::IconSize;
constexpr int IconToListGap = 10;
constexpr int ListWidth = 150;
constexpr int ListHeight = 24;

} // namespace

void CFdtComboBoxCtrl::Create()
{
    const HWND parent = m_view.GetWindow();
    if (!parent)
        return;

    m_label.CreateHwnd({.parent = parent,
                        .className = WC_STATICW,
                        .style = WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN,
                        .bounds = RectAt(0, 0, m_labelWidth, LabelHeight),
                        .font = DefaultGuiFont()});
    m_icon.CreateHwnd({.parent = parent,
                       .className = WC_STATICW,
                       .style = WS_CHILD | WS_VISIBLE | SS_ICON | SS_NOTIFY,
                       .bounds = RectAt(m_labelWidth, 0, IconSize, IconSize)});
    Send(m_icon.Hwnd(), STM_SETICON, CSharedIcons::GetIcon(ICON_NORMAL));

    WindowArgs list = Args(RectAt(m_labelWidth + IconSize + IconToListGap, 0, ListWidth, ListHeight));
    list.parent = parent;
    list.font = DefaultGuiFont();
    CreateHwnd(list);
}

void CFdtComboBoxCtrl::DestroyWindows()
{
    m_label.DestroyHwnd();
    m_icon.DestroyHwnd();
    DestroyHwnd();
}

void CFdtComboBoxCtrl::SetLabel(std::wstring_view label)
{
    SetText(m_label.Hwnd(), label);
}

void CFdtComboBoxCtrl::SetEnabled(bool enabled)
{
    for (const HWND window : GetWindows())
        EnableWindow(window, enabled);
}

void CFdtComboBoxCtrl::MoveTo(int x, int y)
{
    const POINT from = GetPosition();
    for (const HWND window : GetWindows())
    {
        const RECT bounds = Bounds(window);
        SetPosition(window, {bounds.left + x - from.x, bounds.top + y - from.y});
    }
}

SIZE CFdtComboBoxCtrl::GetSize() const
{
    return SizeOf(GetBoundingRect());
}

POINT CFdtComboBoxCtrl::GetPosition() const
{
    const RECT bounds = GetBoundingRect();
    return {bounds.left, bounds.top};
}

RECT CFdtComboBoxCtrl::GetBoundingRect() const
{
    RECT all{};
    if (!Hwnd())
        return all;
    for (const HWND window : GetWindows())
    {
        const RECT bounds = Bounds(window);
        UnionRect(&all, &all, &bounds);
    }
    return all;
}

void CFdtComboBoxCtrl::MarkSaved()
{
    m_savedSelection = GetSelection();
    ShowChanged(false);
}

bool CFdtComboBoxCtrl::IsModified() const
{
    return Hwnd() && GetSelection() != m_savedSelection;
}

std::wstring CFdtComboBoxCtrl::GetStateTooltip(ControlState state) const
{
    return CFdtControlBase::GetStateTooltipText(state, m_controller ? m_controller->GetTextResource() : nullptr);
}

MessageResult CFdtComboBoxCtrl::OnReflected(const Message& message)
{
    DropDownList::OnReflected(message);
    if (message.IsCommand(CBN_SELCHANGE))
        WhenSettled([this] { OnSelChange(); });
    return NotHandled;
}

void CFdtComboBoxCtrl::OnSelChange()
{
    if (auto* configurationView = dynamic_cast<CDPV0ConfigDlg*>(&m_view))
        configurationView->OnSlotSelectionChanged();

    if (m_changeTooltip && IsModified())
    {
        if (const std::wstring tooltip = GetStateTooltip(ControlStateModified); !tooltip.empty())
            m_view.AddTool(m_icon.Hwnd(), tooltip);
        else
            m_view.RemoveTool(m_icon.Hwnd());
    }
    ShowChanged(IsModified());
}

void CFdtComboBoxCtrl::ShowChanged(bool changed)
{
    if (std::exchange(m_changed, changed) == changed)
        return;
    Send(m_icon.Hwnd(), STM_SETICON, CSharedIcons::GetIcon(changed ? ICON_MODIFIED : ICON_NORMAL));
    m_view.UpdateViewState(NoControl);
}

} // namespace zelvan::dpv0config
