#include "framework/controls/FdtDatePickerControl.h"

#include "framework/core/events/SetEvents.h"
#include "framework/core/util/Conversions.h"
#include "platform/win/Focus.h"

#include <cwchar>

namespace zelvan
{
namespace
{

bool IsSameDay(const SYSTEMTIME& a, const SYSTEMTIME& b)
{
    return a.wYear == b.wYear && a.wMonth == b.wMonth && a.wDay == b.wDay;
}

} // namespace

CFdtDatePickerControl::CFdtDatePickerControl(ControlId controlId, const ControlSite& site)
    : CFdtControlBase{controlId, site}
{
    m_metrics.labelWidth = 160;
    m_metrics.controlHeight = 28;
    m_shownStates.refreshing = false;
}

void CFdtDatePickerControl::CreateWindows()
{
    CreateLabel(PartStyle);
    CreateStateIcon();
    CreateField(*this, {.className = DATETIMEPICK_CLASSW,
                        .style = PartStyle | WS_TABSTOP | DTS_SHORTDATEFORMAT,
                        .exStyle = WS_EX_CLIENTEDGE,
                        .bounds = FieldBounds()});
}

void CFdtDatePickerControl::AttachWindows(HWND label, HWND icon, HWND picker)
{
    m_label = AttachStatic(label);
    m_stateIcon = AttachStatic(icon, SS_NOTIFY);
    AttachInputField(*this, picker);
}

std::wstring CFdtDatePickerControl::FormatDate(const SYSTEMTIME& date)
{
    return CConversions::from_system_time(&date, false);
}

SYSTEMTIME CFdtDatePickerControl::ParseDate(std::wstring_view text)
{
    if (const auto date = ReadDate(text))
        return *date;
    SYSTEMTIME today{};
    GetSystemTime(&today);
    return today;
}

std::optional<SYSTEMTIME> CFdtDatePickerControl::ReadDate(std::wstring_view text)
{
    int year = 0, month = 0, day = 0;
    if (std::swscanf(std::wstring{text}.c_str(), L"%04d-%02d-%02d", &year, &month, &day) != 3)
        return std::nullopt;
    SYSTEMTIME date{};
    GetSystemTime(&date);
    date.wYear = static_cast<WORD>(year);
    date.wMonth = static_cast<WORD>(month);
    date.wDay = static_cast<WORD>(day);
    return date;
}

SYSTEMTIME CFdtDatePickerControl::GetDate() const
{
    SYSTEMTIME date{};
    Send(Hwnd(), DTM_GETSYSTEMTIME, 0, &date);
    return date;
}

void CFdtDatePickerControl::Update(const XmlNode& data)
{
    const CBlockEvents blocked{&m_updating};
    ReadValidator(data);
    ReadAvailable(data);
    const bool holding = HoldsUserChange();
    ReadValue(data, holding);
    ReadSemanticError(data);
    ReadEnabled(data);
    // Data that close the picker take away a date that the user has not committed: it could no longer be.
    if (holding && !IsEnabled())
        ReadValue(data, false);
    ReadTooltip(data, Hwnd());
    ReadLabel(data, m_label);
    ReadModified(data);
    UpdateStateIcon();
}

void CFdtDatePickerControl::ReadValue(const XmlNode& data, bool keepDate)
{
    // A date that the user has not yet committed stays on display; it is compared with the device's from now on.
    if (const auto value = data.Attribute(L"value"))
    {
        m_deviceDate = ReadDate(*value);
        if (const SYSTEMTIME date = ParseDate(*value); !keepDate && !IsSameDay(date, GetDate()))
            Send(Hwnd(), DTM_SETSYSTEMTIME, GDT_VALID, &date);
    }
    // At once, so that a bad attribute further on cannot make a date from the data pass for the user's.
    m_userModified = m_uncommitted = keepDate && !IsDeviceDate(GetDate());
}

bool CFdtDatePickerControl::HasUncommittedChange() const
{
    return m_uncommitted;
}

bool CFdtDatePickerControl::IsDeviceDate(const SYSTEMTIME& date) const
{
    return m_deviceDate && IsSameDay(date, *m_deviceDate);
}

void CFdtDatePickerControl::UpdateEnableState()
{
    SetEnabled(Hwnd(), !IsDisabledByLayout() && IsEnabled(), NextFocus());
}

bool CFdtDatePickerControl::Validate()
{
    return RunValidator(Variant{FormatDate(GetDate())});
}

MessageResult CFdtDatePickerControl::OnMessage(const Message& message)
{
    FollowFocus(message);
    switch (message.id)
    {
    case WM_KEYUP: return OnKeyUp(message.wParam);
    case WM_KILLFOCUS: return OnKillFocus(message);
    default: return SystemControl::OnMessage(message);
    }
}

MessageResult CFdtDatePickerControl::OnReflected(const Message& message)
{
    if (message.IsNotification(DTN_DATETIMECHANGE))
        OnDateChange(message.Data<NMDATETIMECHANGE>().st);
    else if (message.IsNotification(DTN_DROPDOWN))
        WatchPart(reinterpret_cast<HWND>(Send(Hwnd(), DTM_GETMONTHCAL)));
    else if (message.IsNotification(DTN_CLOSEUP))
        WhenSettled([this] { Commit(); });
    else
        return NotHandled;
    return 0;
}

void CFdtDatePickerControl::OnDateChange(const SYSTEMTIME& date)
{
    if (m_updating)
        return;
    // Today, shown for a date that the device does not hold, is a change too when the user picks it. The device's
    // date, picked again, is none.
    m_userModified = m_uncommitted = !IsDeviceDate(date);
}

LRESULT CFdtDatePickerControl::OnKeyUp(WPARAM key)
{
    if (key == VK_RETURN)
        WhenSettled([this] { Commit(); });
    return 0;
}

MessageResult CFdtDatePickerControl::OnKillFocus(const Message& message)
{
    // The picker comes first: only now does it take over a number that was still being typed.
    const MessageResult result = SystemControl::OnMessage(message);
    WhenSettled([this] { Commit(); });
    return result;
}

void CFdtDatePickerControl::Commit()
{
    if (m_updating || !m_userModified)
        return;
    UpdateStateIcon();
    // Both steps may ask the DTM for a text, and so bring on an update or the end of the window.
    if (Validate() && m_userModified && Hwnd())
        RaiseDateSet();
}

void CFdtDatePickerControl::RaiseDateSet()
{
    CGenericSetEventImpl event{Source(), FormatDate(GetDate()), true};
    m_uncommitted = false;
    RaiseEvent(event);
    if (event.HasError())
        UpdateStateIcon();
}

} // namespace zelvan
