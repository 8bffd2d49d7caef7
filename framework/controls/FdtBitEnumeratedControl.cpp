#include "framework/controls/FdtBitEnumeratedControl.h"

#include "framework/core/events/SetEvents.h"
#include "framework/core/util/Conversions.h"
#include "platform/CallScope.h"

namespace zelvan
{

void CFdtBitEnumeratedControl::CreateWindows()
{
    CreateLabel();
    CreateStateIcon();
    for (const CBitEnumerator& bits : m_enumerators)
        m_textWidth = std::max(m_textWidth, GetTextWidth(bits.GetLabel(), DefaultGuiFont()));

    POINT position{FieldBounds().left, 0};
    for (CBitEnumerator& bits : m_enumerators)
    {
        bits.SetCheckBox(std::make_shared<CBitEnumeratedCheckBox>(*this, bits.GetMask()));
        CreateButton(*bits.GetCheckBox(), {bits.GetLabel(), bits.GetTooltip()}, WS_TABSTOP | BS_AUTOCHECKBOX, position,
                     CaptionWidth());
        position.y += m_metrics.controlHeight + ItemGap;
    }
}

void CFdtBitEnumeratedControl::AttachWindows(HWND label, HWND icon, const std::vector<CBitEnumerator>& enumerators)
{
    AttachLabelAndIcon(label, icon);
    SetEnumerators(enumerators);
    for (CBitEnumerator& bits : m_enumerators)
    {
        auto box = std::make_shared<CBitEnumeratedCheckBox>(*this, bits.GetMask());
        if (AttachButton(*box, {bits.GetLabel(), bits.GetTooltip()}, bits.GetAttachWindow()))
            bits.SetCheckBox(std::move(box));
    }
}

std::vector<CGroupButton*> CFdtBitEnumeratedControl::GetButtons() const
{
    std::vector<CGroupButton*> boxes;
    for (const CBitEnumerator& bits : m_enumerators)
    {
        if (CGroupButton* box = bits.GetCheckBox())
            boxes.push_back(box);
    }
    return boxes;
}

// The captions are taller than their boxes, and that part of the last one does not count.
RECT CFdtBitEnumeratedControl::GetBoundingRect() const
{
    RECT bounds{};
    UnionWindowRect(bounds, m_label);
    UnionWindowRect(bounds, m_stateIcon);
    if (const auto boxes = GetButtons(); !boxes.empty() && UnionWindowRect(bounds, boxes.back()->Hwnd()))
        bounds.right += CaptionWidth();
    return bounds;
}

// The widest text, and the room that its caption keeps beside it for the focus rectangle. Without any text there is
// nothing to frame.
int CFdtBitEnumeratedControl::CaptionWidth() const
{
    return m_textWidth > 0 ? m_textWidth + 2 * CGroupButtonCaption::Margin : 0;
}

void CFdtBitEnumeratedControl::Update(const XmlNode& data)
{
    const CBlockEvents blocked{&m_updating};
    ReadValidator(data);
    ReadTooltip(data, m_label);
    ReadLabel(data, m_label);
    ReadRefreshing(data);
    ReadAvailable(data);
    IgnoreFailure([&] { ReadValue(data); });
    ReadSemanticError(data, L"inconsistentFlag");
    ReadEnabled(data);
    ReadModified(data);
    UpdateStateIcon();
}

void CFdtBitEnumeratedControl::ReadValue(const XmlNode& data)
{
    if (!IsAvailable())
        m_value = 0;
    else if (const auto value = data.Attribute(L"value"))
        m_value = CConversions::to_uint(*value);
    else
        return;
    UpdateChecks();
}

void CFdtBitEnumeratedControl::UpdateChecks()
{
    for (const CBitEnumerator& bits : m_enumerators)
    {
        if (CGroupButton* box = bits.GetCheckBox())
            box->SetChecked((m_value & bits.GetMask()) == bits.GetMask());
    }
}

void CFdtBitEnumeratedControl::UpdateEnableState()
{
    if (!IsDisabledByLayout())
        EnableChecks(IsEnabled());
}

bool CFdtBitEnumeratedControl::Validate()
{
    // Signed where it fits; with bit 31 set that would be a negative number, which no range of bits admits.
    return RunValidator(std::in_range<long>(m_value) ? Variant{static_cast<long>(m_value)}
                                                     : Variant{static_cast<unsigned long>(m_value)});
}

void CFdtBitEnumeratedControl::OnBitChanged(std::uint32_t mask, bool checked)
{
    const std::uint32_t value = checked ? m_value | mask : m_value & ~mask;
    const bool changed = std::exchange(m_value, value) != value;
    // Boxes that share bits with this one show the new value too, also when no update follows a refused write.
    UpdateChecks();
    if (changed && CanRaiseEvents())
    {
        CBitEnumSetEventImpl event{Source(), value, Validate()};
        RaiseEvent(event);
    }
    UpdateStateIcon();
}

} // namespace zelvan
