#include "framework/controls/FdtIPAddressControl.h"

#include "framework/core/events/SetEvents.h"
#include "framework/core/util/Conversions.h"
#include "framework/core/util/StringUtilities.h"
#include "platform/win/Focus.h"

namespace zelvan
{
namespace
{

constexpr int FieldCount = 4;

DWORD ParseAddress(std::wstring_view text)
{
    std::vector<std::wstring> parts;
    CStringUtilities::Split(text, parts, L".");
    DWORD address = 0;
    const bool parsed = parts.size() == FieldCount && IgnoreFailure([&] {
                            for (const std::wstring& part : parts)
                                address = address << 8 | CConversions::bstr_to_uchar(part);
                        });
    return parsed ? address : 0;
}

} // namespace

void CFdtIPAddressControl::CreateWindows()
{
    CreateLabel();
    CreateStateIcon();
    CreateField(*this, {.className = WC_IPADDRESSW,
                        .style = PartStyle | WS_TABSTOP,
                        .exStyle = WS_EX_CLIENTEDGE,
                        .bounds = FieldBounds()});
    WatchFields();
}

void CFdtIPAddressControl::AttachWindows(HWND label, HWND icon, HWND address)
{
    AttachLabelAndIcon(label, icon);
    AttachInputField(*this, address);
    WatchFields();
    m_knownAddress = GetAddress();
}

void CFdtIPAddressControl::WatchFields()
{
    for (HWND field = GetWindow(Hwnd(), GW_CHILD); field; field = GetWindow(field, GW_HWNDNEXT))
        WatchPart(field);
}

DWORD CFdtIPAddressControl::GetAddress() const
{
    DWORD address = 0;
    Send(Hwnd(), IPM_GETADDRESS, 0, &address);
    return address;
}

std::wstring CFdtIPAddressControl::GetText() const
{
    return CConversions::from_ip_address(GetAddress());
}

void CFdtIPAddressControl::SetText(std::wstring_view text)
{
    m_knownAddress = ParseAddress(text);
    DWORD shown = 0;
    if (Send(Hwnd(), IPM_GETADDRESS, 0, &shown) != FieldCount || shown != m_knownAddress)
        Send(Hwnd(), IPM_SETADDRESS, 0, m_knownAddress);
}

void CFdtIPAddressControl::Update(const XmlNode& data)
{
    const CBlockEvents blocked{&m_updating};
    ReadAvailable(data);
    ReadSemanticError(data);
    ReadLabel(data, m_label);
    ReadTooltip(data, m_label);
    ReadRefreshing(data);
    ReadModified(data);
    SetText(data.Attribute(L"value", L"0.0.0.0"));
    ReadEnabled(data);
    ReadVisible(data);
    UpdateStateIcon();
}

void CFdtIPAddressControl::UpdateEnableState()
{
    if (!IsDisabledByLayout())
        SetEnabled(Hwnd(), IsEnabled(), NextFocus());
}

MessageResult CFdtIPAddressControl::OnMessage(const Message& message)
{
    // The address window comes first: it brings the field that was left into its range.
    const MessageResult result = SystemControl::OnMessage(message);
    if (message.IsCommand(EN_KILLFOCUS))
        WhenSettled([this] { OnFieldKillFocus(); });
    return result;
}

MessageResult CFdtIPAddressControl::OnPartMessage(const Message& message)
{
    if (message.id == WM_PASTE && IsAttached())
        return 0;
    return NotHandled;
}

void CFdtIPAddressControl::OnFieldKillFocus()
{
    if (GetAddress() == m_knownAddress || IsChild(Hwnd(), GetFocus()))
        return;
    Commit();
    UpdateStateIcon();
}

void CFdtIPAddressControl::Commit()
{
    if (!CanRaiseEvents())
        return;
    m_knownAddress = GetAddress();
    CTextDataSetEventImpl event{Source(), GetText(), true};
    RaiseEvent(event);
}

} // namespace zelvan
