#include "framework/controls/FdtOptionControl.h"

#include "framework/core/events/SetEvents.h"

#include <stdexcept>

namespace zelvan
{
namespace
{

constexpr int ItemWidth = 100;
// The room for a caption's text on one line. Its window is wider by the margins that keep the focus rectangle clear.
constexpr int TextWidthInRows = 70;
constexpr int TextWidthInColumns = 120;
constexpr int CaptionMargins = 2 * CGroupButtonCaption::Margin;

} // namespace

void COptionButton::OnClicked()
{
    // A radio button also reports a click when it merely gets the focus.
    if (IsChecked())
        m_owner.OnOptionSelected(m_value);
}

CFdtOptionControl::CFdtOptionControl(ControlId controlId, const ControlSite& site)
    : CButtonGroupControl{controlId, site}
{
    m_metrics.controlWidth = ItemWidth;
    m_shownStates.refreshing = false;
}

void CFdtOptionControl::SetChoices(const CChoiceCollection& choices)
{
    m_choices = choices;
    if (GetSelectedChoice().IsEmpty())
        m_choices.SelectByTag(m_choices.GetChoice(0).GetTag());
}

void CFdtOptionControl::SetLayout(bool horizontal, std::uint32_t itemsPerLine)
{
    if (itemsPerLine == 0)
        throw std::invalid_argument{"A line holds at least one item"};
    m_horizontal = horizontal;
    m_itemsPerLine = itemsPerLine;
}

void CFdtOptionControl::CreateWindows()
{
    CreateLabel();
    CreateStateIcon();

    m_buttons.clear();
    HWND previous = nullptr;
    for (const CChoice& choice : m_choices)
    {
        auto button = std::make_unique<COptionButton>(*this, choice.GetTag());
        CreateButton(*button, {.caption = choice.GetCaption()},
                     BS_AUTORADIOBUTTON | (previous ? 0 : WS_GROUP | WS_TABSTOP), PositionOf(m_buttons.size()),
                     (m_horizontal ? TextWidthInRows : TextWidthInColumns) + CaptionMargins);
        // No caption stands between two buttons in the tab order.
        if (previous)
            SetWindowPos(button->Hwnd(), previous, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOOWNERZORDER);
        previous = button->Hwnd();
        m_buttons.push_back(std::move(button));
    }
    UpdateChecks();
}

POINT CFdtOptionControl::PositionOf(std::uint32_t index) const
{
    const int line = index / m_itemsPerLine;
    const int place = index % m_itemsPerLine;
    const int column = m_horizontal ? place : line;
    const int row = m_horizontal ? line : place;
    // A caption in columns is wider than the step to the next column, whose buttons cover the end of a long text. The
    // step keeps clear of as much of the text as the caption showed before its margins moved the text in.
    const int columnStep = m_metrics.controlWidth + ItemGap + (m_horizontal ? 0 : CaptionMargins);
    return {FieldBounds().left + column * columnStep, row * (m_metrics.controlHeight + ItemGap)};
}

void CFdtOptionControl::AttachWindows(HWND label, HWND icon, const CChoiceCollection& choices)
{
    AttachLabelAndIcon(label, icon);
    m_choices = {};
    m_buttons.clear();
    for (const CChoice& choice : choices)
    {
        auto button = std::make_unique<COptionButton>(*this, choice.GetTag());
        if (!AttachButton(*button, {.caption = choice.GetCaption()},
                          static_cast<HWND>(LongToHandle(choice.GetValue()))))
            continue;
        const int index = m_choices.Add(choice);
        if (button->IsChecked())
            m_choices.SetSelectedIndex(index);
        m_buttons.push_back(std::move(button));
    }
}

std::vector<CGroupButton*> CFdtOptionControl::GetButtons() const
{
    std::vector<CGroupButton*> buttons;
    for (const auto& button : m_buttons)
        buttons.push_back(button.get());
    return buttons;
}

void CFdtOptionControl::Update(const XmlNode& data)
{
    const CBlockEvents blocked{&m_updating};
    ReadTooltip(data, m_label);
    ReadLabel(data, m_label);
    ReadAvailable(data);
    ReadSemanticError(data);
    ReadModified(data);
    ReadRefreshing(data);
    m_choices.SelectByTag(data.Attribute(L"value", m_choices.GetChoice(0).GetTag()));
    UpdateChecks();
    ReadEnabled(data);
    UpdateStateIcon();
}

void CFdtOptionControl::UpdateChecks()
{
    const CChoice selected = GetSelectedChoice();
    for (const auto& button : m_buttons)
        button->SetChecked(button->GetValue() == selected.GetTag());
}

void CFdtOptionControl::UpdateEnableState()
{
    if (!IsDisabledByLayout())
        EnableButtons(IsEnabled());
}

void CFdtOptionControl::EnableButtons(bool enable)
{
    EnableAllButtons(enable);
}

void CFdtOptionControl::OnOptionSelected(std::wstring_view value)
{
    if (value == GetSelectedChoice().GetTag())
        return;
    m_choices.SelectByTag(value);
    COptionSetEventImpl event{Source(), GetSelectedChoice()};
    RaiseEvent(event);
    UpdateStateIcon();
}

} // namespace zelvan
