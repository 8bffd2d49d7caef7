#pragma once

#include "dpv0config/FdtComboBoxCtrl.h"
#include "dpv0config/ProfibusModule.h"

namespace zelvan::dpv0config
{

// The row of one slot: binds the slot to a drop-down list of the modules that it allows.
class CProfibusSlotUI
{
public:
    // The modules are lent.
    CProfibusSlotUI(CProfibusModuleSlot slot, const ModuleMap& modules) : m_slot{std::move(slot)}, m_modules{modules} {}

    // Fills the list and makes it as wide as the names need.
    void AttachComboBox(std::unique_ptr<CFdtComboBoxCtrl> combo);
    // An id that the list lacks leaves the selection as it is. Either way the selection becomes the saved one.
    void SelectModule(long moduleId);
    // NoModule without a selection.
    long GetSelectedModuleId() const;
    // The entry on display, CB_ERR for none.
    int GetSelection() const { return m_combo ? m_combo->GetSelection() : CB_ERR; }

    // The list takes input while the row is enabled and not protected.
    void SetEnabled(bool enabled);
    void SetProtected(bool isProtected);
    bool IsProtected() const { return m_slot.isProtected; }

    bool IsModified() const { return m_combo && m_combo->IsModified(); }
    // The entry at this index, as GetSelection gave it, becomes the saved one.
    void MarkSaved(int selection);
    void MoveTo(int x, int y);
    SIZE GetSize() const { return m_combo ? m_combo->GetSize() : SIZE{}; }
    long GetSlotId() const { return m_slot.id; }
    std::wstring GetSlotName() const { return m_slot.name; }

private:
    HWND List() const { return m_combo ? m_combo->Hwnd() : nullptr; }
    long ModuleIdAt(int index) const;
    void WidenList(int textWidth);
    void UpdateEnableState();

    CProfibusModuleSlot m_slot;
    const ModuleMap& m_modules;
    std::unique_ptr<CFdtComboBoxCtrl> m_combo;
    bool m_enabled = true;
};

} // namespace zelvan::dpv0config
