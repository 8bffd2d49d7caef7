#pragma once

#include "framework/controls/FdtControlBase.h"
#include "platform/win/SystemControl.h"

namespace zelvan
{

// One date, which travels as in 2024-03-07. A valid date that the user has changed goes to the edit model each time
// the calendar closes, the focus leaves or Enter is pressed, until the next update. Until the first of these the
// values that the DTM sends leave the user's date alone.
class CFdtDatePickerControl : public CFdtControlBase, public SystemControl
{
public:
    static constexpr std::wstring_view TypeName = L"FdtDatePickerControl";

    CFdtDatePickerControl(ControlId controlId, const ControlSite& site);

    std::wstring GetTypeName() const override { return std::wstring{TypeName}; }
    void Update(const XmlNode& data) override;
    void UpdateEnableState() override;
    bool Validate() override;

    void AttachWindows(HWND label, HWND icon, HWND picker);

    static std::wstring FormatDate(const SYSTEMTIME& date);
    // Today (UTC) for a text that does not begin with three numbers in that form. The date need not exist.
    static SYSTEMTIME ParseDate(std::wstring_view text);

protected:
    void CreateWindows() override;
    MessageResult OnMessage(const Message& message) override;
    MessageResult OnReflected(const Message& message) override;
    bool HasUncommittedChange() const override;

private:
    // None for a text that does not begin with three numbers in that form.
    static std::optional<SYSTEMTIME> ReadDate(std::wstring_view text);
    SYSTEMTIME GetDate() const;
    // Leaves the date on display alone when asked to.
    void ReadValue(const XmlNode& data, bool keepDate);
    bool IsDeviceDate(const SYSTEMTIME& date) const;
    void OnDateChange(const SYSTEMTIME& date);
    LRESULT OnKeyUp(WPARAM key);
    MessageResult OnKillFocus(const Message& message);
    void Commit();
    void RaiseDateSet();

    // As the data last gave it; none before, and when they gave no date that can be read.
    std::optional<SYSTEMTIME> m_deviceDate;
    // The user has changed the date, and it is not the device's.
    bool m_userModified = false;
    // The same, until the date is committed.
    bool m_uncommitted = false;
};

} // namespace zelvan
