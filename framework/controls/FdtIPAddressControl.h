#pragma once

#include "framework/controls/FdtControlBase.h"
#include "platform/win/SystemControl.h"

namespace zelvan
{

// An IPv4 address, which travels as in 192.168.0.1. Leaving the control hands a changed address to the edit model.
// No layout element stands for it: a view that wants one constructs it.
class CFdtIPAddressControl : public CFdtControlBase, public SystemControl
{
public:
    static constexpr std::wstring_view TypeName = L"FdtIPAddressControl";

    CFdtIPAddressControl(ControlId controlId, const ControlSite& site) : CFdtControlBase{controlId, site} {}

    std::wstring GetTypeName() const override { return std::wstring{TypeName}; }
    void Update(const XmlNode& data) override;
    void UpdateEnableState() override;

    // Nothing can be pasted into the fields of an attached address window.
    void AttachWindows(HWND label, HWND icon, HWND address);

    std::wstring GetText() const;
    // Shows 0.0.0.0 for a text that is no address.
    void SetText(std::wstring_view text);

protected:
    void CreateWindows() override;
    MessageResult OnMessage(const Message& message) override;
    MessageResult OnPartMessage(const Message& message) override;

private:
    DWORD GetAddress() const;
    void WatchFields();
    void OnFieldKillFocus();
    void Commit();

    // The address last shown or sent.
    DWORD m_knownAddress = 0;
};

} // namespace zelvan
