#include "framework/core/areas/StatusArea.h"

#include "framework/core/dtm/DtmCodes.h"
#include "framework/core/services/SharedIcons.h"
#include "framework/core/util/Conversions.h"
#include "framework/core/util/GlobalUtilities.h"

#include <algorithm>

namespace zelvan
{
namespace
{

// Where a pane shows its text: beside its icon where it is wide enough, else as its tooltip.
enum class TextPlace
{
    Beside,
    Tooltip,
};

struct PaneLayout
{
    int width;
    TextPlace text;
};

// In the order of EPane. The message pane, the last one, takes the rest of the bar.
constexpr PaneLayout Panes[CStatusArea::MessagePane] = {
    {120, TextPlace::Beside}, // online state
    {24, TextPlace::Tooltip}, // communicating
    {140, TextPlace::Beside}, // data source
    {24, TextPlace::Tooltip}, // data-set state
    {24, TextPlace::Tooltip}, // modified in device
    {24, TextPlace::Tooltip}, // direct mode
    {24, TextPlace::Tooltip}, // device status
    {24, TextPlace::Tooltip}, // spare
};

// The icon outlasts the communication for a moment, so that a run of short requests does not make it flicker.
constexpr UINT_PTR CommunicatingTimer = 65001;
constexpr UINT CommunicatingLingersMs = 100;

} // namespace

bool CStatusArea::Create(HWND parent)
{
    int widths[std::size(Panes)];
    std::ranges::transform(Panes, widths, &PaneLayout::width);
    return CreateBar(parent, widths);
}

int CStatusArea::GetHeight() const
{
    return Height(ScreenRect(Hwnd()));
}

void CStatusArea::Move(int x, int y, int width, int height, bool repaint)
{
    MoveWindow(Hwnd(), x, y, width, height, repaint);
}

MessageResult CStatusArea::OnMessage(const Message& message)
{
    if (message.id != WM_TIMER)
        return NotHandled;

    KillTimer(Hwnd(), CommunicatingTimer);
    ShowInPane(CommunicatingPane);
    return 0;
}

void CStatusArea::UpdateUI(long id, std::wstring_view text)
{
    if (id != NOTIFY_DTM_INFO)
        return;

    const XmlNode info = CGlobalUtilities::LoadXmlText(text);
    const auto read = [&](std::wstring_view expression) { return CGlobalUtilities::GetXPathValue(info, expression); };
    if (const std::wstring state = read(L"//@state"); !state.empty())
        SetOnlineStateText(state);
    if (const std::wstring state = read(L"//@dataSetState"); !state.empty())
        SetDataSetStateText(state);
    if (const std::wstring communicating = read(L"//@isCommunicating"); !communicating.empty())
        SetCommunicating(communicating == L"1");
    if (const std::wstring modified = read(L"//@modifiedInDevice"); !modified.empty())
        SetModifiedInDevice(CConversions::to_bool(modified));
}

void CStatusArea::SetOnlineStateText(std::wstring_view text)
{
    SetOnlineState(text == L"Online"         ? EOnlineState::Online
                   : text == L"GoingOnline"  ? EOnlineState::GoingOnline
                   : text == L"GoingOffline" ? EOnlineState::GoingOffline
                   : text == L"Aborted"      ? EOnlineState::Aborted
                                             : EOnlineState::Offline);
}

void CStatusArea::SetDataSetStateText(std::wstring_view text)
{
    SetDataSetState(text == L"validModified"     ? EDataSetState::ValidModified
                    : text == L"invalidModified" ? EDataSetState::InvalidModified
                    : text == L"allDataLoaded"   ? EDataSetState::AllDataLoaded
                                                 : EDataSetState::Default);
}

void CStatusArea::SetMessage(std::wstring_view text)
{
    SetPaneText(MessagePane, text);
}

void CStatusArea::SetOnlineState(EOnlineState state)
{
    constexpr EPane pane = OnlineStatePane;
    switch (state)
    {
    case EOnlineState::Online: return ShowInPane(pane, ICON_ONLINE, ETextId::Connected);
    case EOnlineState::GoingOnline: return ShowInPane(pane, ICON_GOING_ONLINE);
    case EOnlineState::GoingOffline: return ShowInPane(pane, ICON_GOING_OFFLINE);
    case EOnlineState::Aborted: return ShowInPane(pane, ICON_ABORTED);
    default: return ShowInPane(pane, ICON_OFFLINE, ETextId::Disconnected);
    }
}

void CStatusArea::SetDataSetState(EDataSetState state)
{
    constexpr EPane pane = DataSetStatePane;
    switch (state)
    {
    case EDataSetState::ValidModified: return ShowInPane(pane, ICON_MODIFIED, ETextId::ValidModified);
    case EDataSetState::InvalidModified: return ShowInPane(pane, ICON_ERROR, ETextId::InvalidModified);
    case EDataSetState::AllDataLoaded: return ShowInPane(pane, std::nullopt, ETextId::AllDataLoaded);
    default: return ShowInPane(pane, std::nullopt, ETextId::DefaultDataSet);
    }
}

void CStatusArea::SetDataSourceState(EDataSource source)
{
    constexpr EPane pane = DataSourcePane;
    switch (source)
    {
    case EDataSource::DataSet: return ShowInPane(pane, ICON_DATA_SET, ETextId::DataSet);
    case EDataSource::DataSetLocked: return ShowInPane(pane, ICON_DATA_SET_LOCKED, ETextId::DataSetLocked);
    case EDataSource::Device: return ShowInPane(pane, ICON_DEVICE, ETextId::Device);
    case EDataSource::DeviceLocked: return ShowInPane(pane, ICON_DEVICE_LOCKED, ETextId::DeviceLocked);
    default: return ShowInPane(pane);
    }
}

void CStatusArea::SetDeviceStatus(EDeviceStatus status)
{
    constexpr EPane pane = DeviceStatusPane;
    switch (status)
    {
    case EDeviceStatus::Failure: return ShowInPane(pane, ICON_FAILURE, ETextId::Failure);
    case EDeviceStatus::FunctionalCheck: return ShowInPane(pane, ICON_FUNCTIONAL_CHECK, ETextId::FunctionalCheck);
    case EDeviceStatus::OffSpecification: return ShowInPane(pane, ICON_OFF_SPECIFICATION, ETextId::OffSpecification);
    case EDeviceStatus::MaintenanceRequired:
        return ShowInPane(pane, ICON_MAINTENANCE_REQUIRED, ETextId::MaintenanceRequired);
    case EDeviceStatus::Ok: return ShowInPane(pane, ICON_DEVICE_OK, ETextId::Ok);
    default: return ShowInPane(pane);
    }
}

void CStatusArea::SetCommunicating(bool communicating)
{
    if (!Hwnd())
        return; // a timer without a window would be the thread's, and never stop

    if (communicating)
    {
        KillTimer(Hwnd(), CommunicatingTimer);
        ShowInPane(CommunicatingPane, ICON_COMMUNICATING, ETextId::Communicating);
    }
    else
    {
        SetPaneTooltip(CommunicatingPane, {});
        SetTimer(Hwnd(), CommunicatingTimer, CommunicatingLingersMs, nullptr);
    }
}

void CStatusArea::SetModifiedInDevice(bool modified)
{
    if (modified)
        ShowInPane(ModifiedInDevicePane, ICON_MODIFIED_IN_DEVICE, ETextId::ModifiedInDevice);
    else
        ShowInPane(ModifiedInDevicePane);
}

void CStatusArea::SetDirectMode(bool direct)
{
    if (direct)
        ShowInPane(DirectModePane, ICON_DIRECT_MODE, ETextId::DirectMode);
    else
        ShowInPane(DirectModePane);
}

void CStatusArea::ShowInPane(EPane pane, std::optional<int> sharedIconId, std::optional<ETextId> textId)
{
    const std::wstring text = m_texts && textId ? m_texts->GetTextById(*textId) : L"";
    SetPaneIcon(pane, sharedIconId ? CSharedIcons::GetIcon(*sharedIconId) : nullptr);
    if (Panes[pane].text == TextPlace::Tooltip)
        SetPaneTooltip(pane, text);
    else
        SetPaneText(pane, text);
}

} // namespace zelvan
