#pragma once

#include "framework/controls/FdtControlBase.h"
#include "framework/core/util/ChoiceCollection.h"
#include "platform/win/DropDownList.h"

namespace zelvan
{

// One of several choices in a drop-down list. Each change of the selection goes to the edit model at once.
class CFdtComboBoxControl : public CFdtControlBase, public DropDownList
{
public:
    static constexpr std::wstring_view TypeName = L"FdtComboBoxControl";

    CFdtComboBoxControl(ControlId controlId, const ControlSite& site);

    std::wstring GetTypeName() const override { return std::wstring{TypeName}; }
    void Update(const XmlNode& data) override;
    void UpdateEnableState() override;

    void AttachWindows(HWND label, HWND icon, HWND comboBox, HWND unit);
    void SetChoices(const CChoiceCollection& choices);

protected:
    void CreateWindows() override;
    MessageResult OnMessage(const Message& message) override;
    MessageResult OnReflected(const Message& message) override;
    // The user has chosen another choice than the edit model knows of.
    bool HasUncommittedChange() const override;

    // The index that the last update selected; none when that update had no value.
    std::optional<int> GetUpdateSelection() const { return m_updateSelection; }
    // Raises the event for the selected choice, if there is one.
    void RaiseChoiceSet();

private:
    void FillList();
    void ReadChoices(const XmlNode& data);
    // Leaves the choice on display alone when asked to.
    void ReadValue(const XmlNode& data, bool keepChoice);
    void OnSelChange();

    CChoiceCollection m_choices;
    std::optional<int> m_updateSelection;
    // What the edit model has from us, or we from it.
    int m_knownSelection = CChoiceCollection::NoSelection;
};

} // namespace zelvan
