/*
 * Fills a slot's drop-down list with the modules that the slot allows, and translates between
 * entries and module ids, which each entry carries as its item data. A combo must be attached
 * before a module can be selected; until then the row reports no selection.
 */
#include "dpv0config/ProfibusSlotUI.h"

#include "platform/CallScope.h"
#include "platform/win/Focus.h"

#include <algorithm>

namespace zelvan::dpv0config
{

void CProfibusSlotUI::AttachComboBox(std::unique_ptr<CFdtComboBoxCtrl> combo)
{
    // The old combo leaves the member before its window is destroyed, so a call arriving meanwhile
    // meets the new one.
    if (auto previous = std::exchange(m_combo, std::move(combo)))
    {
        previous->Destroy();
        DestroyLater(std::move(previous));
    }
    const HWND list = List();
    if (!list)
        return;

    m_combo->SetLabel(m_slot.name);
    int width = static_cast<int>(Send(list, CB_GETDROPPEDWIDTH));
    for (const long id : m_slot.allowedModules)
    {
        const auto module = m_modules.find(id);
        // Skipped ids shift the indexes: of 5, -1 and 7, with 5 and 7 known, the list gets two
        // entries.
        if (id < 0 || module == m_modules.end())
            continue;
        const std::wstring& name = module->second.GetName();
        // The id goes to the index that CB_ADDSTRING returns, which holds even for a list that
        // sorts.
        Send(list, CB_SETITEMDATA, Send(list, CB_ADDSTRING, 0, name.c_str()), id);
        // Measured in the default font of the device context, whose greater width is the names' only margin.
        width = std::max<int>(width, MeasureText(list, name).cx);
    }
    WidenList(width);
    UpdateEnableState();
}

void CProfibusSlotUI::WidenList(int textWidth)
{
    const HWND list = List();
    COMBOBOXINFO info{.cbSize = sizeof info};
    if (!GetComboBoxInfo(list, &info))
        return;

    // A text of 120 in a field of 100 moves the right edge by 20, so the arrow button keeps its
    // width.
    if (const int missing = textWidth - Width(info.rcItem); missing > 0)
    {
        RECT bounds = Bounds(list);
        bounds.right += missing;
        SetBounds(list, bounds);
    }
    if (Send(list, CB_GETDROPPEDWIDTH) < textWidth)
        Send(list, CB_SETDROPPEDWIDTH, textWidth);
}

void CProfibusSlotUI::SelectModule(long moduleId)
{
    for (int index = 0; index < Send(List(), CB_GETCOUNT); ++index)
    {
        if (ModuleIdAt(index) == moduleId)
        {
            m_combo->Select(index);
            m_slot.selectedModule = moduleId;
            break;
        }
    }
    MarkSaved(GetSelection());
}

long CProfibusSlotUI::GetSelectedModuleId() const
{
    const int index = GetSelection();
    return index == CB_ERR ? NoModule : ModuleIdAt(index);
}

long CProfibusSlotUI::ModuleIdAt(int index) const
{
    return static_cast<long>(Send(List(), CB_GETITEMDATA, index));
}

void CProfibusSlotUI::SetEnabled(bool enabled)
{
    // Kept apart from the slot's protection, so that lifting one does not undo the other.
    m_enabled = enabled;
    UpdateEnableState();
}

void CProfibusSlotUI::SetProtected(bool isProtected)
{
    m_slot.isProtected = isProtected;
    UpdateEnableState();
}

// Not to the next row, where an arrow key would change the module.
void CProfibusSlotUI::UpdateEnableState()
{
    if (m_combo)
        zelvan::SetEnabled(List(), m_enabled && !m_slot.isProtected, m_combo->NextFocus());
}

void CProfibusSlotUI::MarkSaved(int selection)
{
    if (m_combo)
        m_combo->MarkSaved(selection);
}

void CProfibusSlotUI::MoveTo(int x, int y)
{
    if (m_combo)
        m_combo->MoveTo(x, y);
}

} // namespace zelvan::dpv0config
