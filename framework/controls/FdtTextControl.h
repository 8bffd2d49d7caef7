#pragma once

#include "framework/controls/FdtControlBase.h"

namespace zelvan
{

// One value as text in an edit field. Enter, or leaving the field, hands a changed text to the edit model; until then
// the values that the DTM sends leave the text alone.
class CFdtTextControl : public CFdtControlBase, public Window
{
public:
    static constexpr std::wstring_view TypeName = L"FdtTextControl";

    CFdtTextControl(ControlId controlId, const ControlSite& site) : CFdtControlBase{controlId, site} {}

    std::wstring GetTypeName() const override { return std::wstring{TypeName}; }
    // Never throws: a bad attribute ends the update there.
    void Update(const XmlNode& data) override;
    void UpdateEnableState() override;
    bool Validate() override;

    virtual void AttachWindows(HWND label, HWND icon, HWND edit, HWND unit);

    // In UTF-16 units, as the DTM counts a text; a negative length is ignored. A character beyond the basic plane
    // that does not fit whole is left out, whether it is typed, pasted or in the data.
    void SetMaxLength(int length);
    // Widens the field, at Create, so that the maximum length fits.
    void SetAutoSize(bool autoSize) { m_autoSize = autoSize; }
    bool IsAutoSize() const { return m_autoSize; }
    void SetReadOnly(bool readOnly);

protected:
    void CreateWindows() override;
    MessageResult OnMessage(const Message& message) override;
    MessageResult OnReflected(const Message& message) override;
    bool HasUncommittedChange() const override;

    // Raises the event for a text that the user has changed, also for an invalid one.
    void Commit();
    // Raises the event for the field's text. A control whose values travel in another form overrides it.
    virtual void RaiseTextSet(const std::wstring& text);

private:
    MessageResult OnEditCommand(int commandId);
    MessageResult OnChar(wchar_t unit) const;

    LRESULT OnKeyUp(WPARAM key);
    void OnKillFocus();
    void OnEditChange();
    void DropHalfCharacterAtLimit();

    void ShowDataValue(const std::wstring& value);
    void ApplyMaxLength();
    void TruncateToMaxLength();

    // As the data last gave it, also while the field kept the user's text.
    std::wstring m_deviceValue;
    std::optional<int> m_maxLength;
    bool m_autoSize = false;
};

} // namespace zelvan
