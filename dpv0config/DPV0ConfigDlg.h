#pragma once

#include "dpv0config/ProfibusSlotUI.h"
#include "framework/core/host/EditModelBase.h"
#include "framework/core/views/ApplicationViewBase.h"

namespace zelvan::dpv0config
{

// The control's only view: a row for each slot, and below them the user parameters of the selected modules.
class CDPV0ConfigDlg final : public CApplicationViewBase
{
public:
    // Reaches the DTM through the model, and so no longer once the control is released. The controller and the text
    // resource must be set before Create.
    explicit CDPV0ConfigDlg(const CEditModelBase& model);

    void UpdateViewState(ControlId controlId) override;
    void UpdateEnableStates() override;
    void UpdateUI(long id, std::wstring_view text) override;

    void OnSlotSelectionChanged();
    // How often the user has chosen a module for a slot.
    unsigned GetSlotChoiceCount() const { return m_slotChoices; }
    // Hands the selections to the DTM. Unless it stores them, the rows stay modified.
    void ApplySlotSelection();
    bool HasModifiedSlot() const;
    // A slot, or a user parameter, which counts as modified also while it is in error.
    bool IsModified() const;
    // A user parameter whose field holds what the user typed and has not committed.
    bool ShowsUncommittedValue() const;

private:
    void OnInitDialog() override;
    void CreateGroupBox(Window& box);
    void SetGroupCaptions();

    void LoadModulesAndSlots();
    void ReadConfiguration(const XmlNode& configuration);
    void AddRow(const CProfibusModuleSlot& slot);
    void ClearModulesAndSlots();
    // A copy of the configuration that differs from it only in the selections. A protected slot keeps what the DTM
    // sent.
    XmlNode ConfigurationWithSelections() const;
    void StoreConfiguration();

    void ReloadUserParameters();
    void CreateUserParameterControls(unsigned reload);
    // A selection made while the DTM is asked for the user parameters starts a newer rebuild.
    bool IsLatestReload(unsigned reload) const { return reload == m_parameterReloads; }
    void RemoveUserParameterControls() { RemoveAllControls(); }

    // Only a full pass places the rows and their box.
    void ArrangeControls(bool full);
    void UpdateControlStates();

    ComPtr<IUnknown> Dtm() const { return m_model.GetDtmTextSource2().Object(); }

    const CEditModelBase& m_model;
    // As last loaded or stored; null when it could not be read.
    XmlNode m_configuration;
    ModuleMap m_modules;
    // By slot id, which is also their order. They are built once.
    std::map<long, CProfibusSlotUI> m_rows;
    Window m_moduleBox;
    Window m_parameterBox;
    // Holds for every row. A protected slot sets it at load; after that it follows NOTIFY_WRITE_ACCESS.
    bool m_locked = false;
    unsigned m_parameterReloads = 0;
    unsigned m_slotChoices = 0;
};

} // namespace zelvan::dpv0config
