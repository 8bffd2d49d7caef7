#pragma once

#include "framework/controls/FdtComboBoxControl.h"

namespace zelvan
{

// A combo box that hands its selection over only when the list closes, the focus leaves or Enter is pressed. While it
// is read-only its list can still be opened and read, but any selection is put back.
class CFdtCustomComboBoxControl : public CFdtComboBoxControl
{
public:
    static constexpr std::wstring_view TypeName = L"FdtCustomComboBoxControl";

    using CFdtComboBoxControl::CFdtComboBoxControl;

    std::wstring GetTypeName() const override { return std::wstring{TypeName}; }
    void UpdateEnableState() override;
    bool IsEnabled() const override;
    // Also when the selection is not the one of the last update, which is none after an update without a value.
    bool IsModified() const override;

    void SetDataEnabled(bool enabled);

protected:
    MessageResult OnMessage(const Message& message) override;
    MessageResult OnReflected(const Message& message) override;

private:
    void Commit();
    void OnSelectionEnded();
    void PutSelectionBack();
    LRESULT OnCtlColor(HDC dc) const;

    bool m_shownEnabled = true;
};

} // namespace zelvan
