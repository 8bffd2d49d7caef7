#include "online/EditModel.h"

#include "framework/core/api/IToolbarArea.h"
#include "framework/core/events/ActionEvent.h"
#include "framework/core/events/ViewEvents.h"
#include "framework/core/services/SharedIcons.h"
#include "framework/core/text/ITextResource.h"
#include "framework/core/util/StringUtilities.h"
#include "online/ConsistencyView.h"
#include "online/Resources.h"
#include "platform/win/Handle.h"
#include "platform/win/ThisModule.h"

namespace zelvan::online
{
namespace
{

constexpr double NavigationWidthRatio = 0.25;
constexpr std::wstring_view CannotCloseKey = L"ONLINEUI_CANNOT_CLOSE_UI";
// What the DTM knows this user interface by in a print request.
constexpr int PrintSubject = 3;

UniqueIcon LoadPrintIcon()
{
    return UniqueIcon{static_cast<HICON>(LoadImageW(ThisModule(), MAKEINTRESOURCEW(IDI_PRINT), IMAGE_ICON,
                                                    CSharedIcons::IconSize, CSharedIcons::IconSize, LR_DEFAULTCOLOR))};
}

// A boolean counts by its value, and the texts that DTMs write for one in any case. Nothing for the rest.
std::optional<bool> ReadFlag(const Variant& answer)
{
    if (answer.Type() == VT_BOOL)
        return answer.Get().boolVal != VARIANT_FALSE;

    std::wstring text;
    if (!IgnoreFailure([&] { text = CStringUtilities::ToLower(answer.ToText()); }))
        return {};
    if (text == L"1" || text == L"-1" || text == L"true")
        return true;
    if (text == L"0" || text == L"false")
        return false;
    return {};
}

} // namespace

void CEditModel::Start()
{
    IUIController& controller = *GetController();
    const ComPtr<IUnknown> dtm = GetDtmTextSource2().Object();
    m_method.Init(controller, dtm, *this);
    m_method.SetMethodContext(GetUIName());
    m_consistency.Init(controller, dtm, *GetTextResource());
    m_requests = DtmUIRequests{dtm};
    if (m_requests)
    {
        m_descriptions.emplace(m_requests);
        controller.SetCustomControlFactory(&m_controlFactory);
    }
    controller.SetNavigationWidthRatio(NavigationWidthRatio);

    CreateConsistencyView();
    m_timerView.Create(controller.GetViewParentWindow());
    m_timerView.SetController(&controller);
    ReadCyclicInterval();
    RebuildUserInterface();
    StartOnlineChecks();
}

// The release may come from inside a call to the DTM. Dropping the interfaces ends whatever made that call.
void CEditModel::DetachDtm()
{
    const DtmUIRequests requests = std::exchange(m_requests, {});
    CDirectModeEditModel::DetachDtm();
    m_timerView.StopCyclicTimer();

    if (m_method.IsMethodRunning())
        IgnoreFailure([this] { m_method.StopMethod(); });
    IgnoreFailure([&] { requests.CancelParameterRequests(GetUIName()); });
    if (m_consistency.GetState() == CConsistencyUploaderProxy::State::Running)
        IgnoreFailure(
            [&] { requests.SendCommand(UI_ID_ONLINE, CMD_CANCEL_CONSISTENCY_UPLOAD, L"CancelConsistencyUpload"); });
}

bool CEditModel::CanClose()
{
    if (!m_method.IsMethodRunning())
        return true;

    IgnoreFailure([this] {
        if (const DtmUIServices services{GetDtmTextSource2().Object()})
            services.ShowMessage(EMessageKind::Information, GetMessageTitle(),
                                 GetTextResource()->GetText(CannotCloseKey));
    });
    return false;
}

std::wstring CEditModel::GetMessageTitle() const
{
    return GetTextResource()->GetText(L"ONLINEUI_MSGBOX_TITLE");
}

void CEditModel::PrintRequest()
{
    if (const DtmUIContext2 dtm = GetDtmTextSource2())
        dtm.ExecuteRequest(L"PrintRequest", Variant{PrintSubject});
}

void CEditModel::CreateConsistencyView()
{
    auto view = std::make_unique<CConsistencyView>();
    view->Create(GetController()->GetViewParentWindow());
    view->SetController(GetController());
    view->SetTextResource(GetTextResource());
    GetController()->RegisterView(ConsistencyViewId, std::move(view));
}

void CEditModel::ReadCyclicInterval()
{
    m_cyclicPeriod = DefaultCyclicPeriod;
    IgnoreFailure([this] {
        // An empty value would convert to 0.
        if (const Variant period = GetDtmTextSource2().GetRequiredProperty(L"CyclicTimeInterval");
            period.Type() != VT_EMPTY)
            m_cyclicPeriod = period.ToLong();
    });
}

// A rebuild shows a page of the tree, which would leave the method's page out of the user's reach.
void CEditModel::Rebuild()
{
    if (!m_method.DeferRebuild(NOTIFY_LAYOUT_CHANGED))
        RebuildUserInterface();
}

void CEditModel::RebuildUserInterface()
{
    GetController()->BuildUnseen([this] {
        SetupActionArea();
        ShowIdentification();
        ReadDeviceState();
        const XmlNode layout = XmlNode::Parse(m_requests.GetLayoutDescription(GetUIName(), UI_ID_ONLINE));
        GetController()->LoadLayout(layout.Xml());
        RestoreAreas();
        SetupToolbar();
    });
}

void CEditModel::RestoreAreas()
{
    // The first view that the layout shows may have started a method.
    GetController()->HideToolbar(m_method.IsMethodRunning());
    RestoreNavigation();
}

void CEditModel::SetupToolbar()
{
    const std::wstring navigationText = GetTextResource()->GetText(L"TOOLBAR_SHOW_NAV_TREE");
    const std::wstring printText = GetTextResource()->GetText(L"TOOLBAR_PRINT_UI");
    IToolbarArea* toolbar = GetController()->GetToolbarArea();
    if (!toolbar)
        return;

    const EToolbarButtonStyle navigationStyle =
        GetController()->IsNavigationHidden() ? EToolbarButtonStyle::Unchecked : EToolbarButtonStyle::Checked;
    toolbar->RemoveButton(ACTION_TOGGLE_NAVIGATION);
    toolbar->RemoveButton(ACTION_PRINT);
    toolbar->AddIconButton(ACTION_TOGGLE_NAVIGATION, CSharedIcons::GetIcon(ICON_NAVIGATION_TREE), navigationStyle,
                           navigationText);
    toolbar->AddIconButton(ACTION_PRINT, LoadPrintIcon().get(), EToolbarButtonStyle::Push, printText);
}

void CEditModel::StartOnlineChecks()
{
    const bool identityNeeded = IsCheckNeeded(L"IsIdentityCheckNeeded");
    const bool consistencyNeeded = IsCheckNeeded(L"IsConsistencyUploadNeeded");
    if (!identityNeeded && !consistencyNeeded)
        return m_consistency.EndProgress();

    m_consistency.OnProgressNotification(NOTIFY_CONSISTENCY_LOADING, {});
    m_requests.SendCommand(UI_ID_ONLINE, CMD_START_ONLINE_CHECKS);
}

// A DTM that does not say, or says nothing that we understand, wants the check.
bool CEditModel::IsCheckNeeded(std::wstring_view property) const
{
    return ReadFlag(GetDtmTextSource2().GetProperty(property)).value_or(true);
}

void CEditModel::UpdateUI(long id, std::wstring_view text)
{
    const bool inMethod = m_method.IsMethodRunning();
    IgnoreFailure([&] {
        if (!m_consistency.OnProgressNotification(id, text) && !m_method.OnNotify(id, text))
            OnOwnNotification(id, text);
    });
    if (inMethod && !m_method.IsMethodRunning())
        IgnoreFailure([this] { m_consistency.OnMethodEnded(); });
}

// The method and the checks end without the window as well. Nothing else of this model outlives it.
void CEditModel::UpdateUIWithoutWindow(long id)
{
    m_method.OnNotifyWithoutWindow(id);
    m_consistency.OnNotifyWithoutWindow(id);
}

void CEditModel::OnOwnNotification(long id, std::wstring_view text)
{
    switch (id)
    {
    case NOTIFY_DTM_INFO: return OnDtmInfo(text);
    case NOTIFY_PARAMETER_CHANGED:
    case NOTIFY_PARAMETER_RELOAD: return OnParameterChanged(text);
    case NOTIFY_VIEW_CHANGED: return OnViewChanged();
    case NOTIFY_LAYOUT_CHANGED: return RebuildUserInterface();
    case NOTIFY_VIEW_DATA_CHANGED:
    case NOTIFY_VIEW_DATA_RELOAD: return RefreshCurrentView();
    case NOTIFY_IDENTIFICATION_CHANGED: return ShowDeviceImage();
    }
}

bool CEditModel::OnEvent(CUIEventBase& event)
{
    if (m_method.OnUIEvent(event))
    {
        // A page that comes to the top hides the view whose values the timer reads, until the end of the method shows
        // that view again and so starts it anew.
        if (event.GetType() == eViewActivated)
            m_timerView.StopCyclicTimer();
        return true;
    }

    bool handled = false;
    IgnoreFailure([&] {
        handled = CDirectModeEditModel::OnEvent(event);
        if (handled && !m_skipRefresh)
            RefreshCurrentView();
    });
    return handled;
}

bool CEditModel::OnAction(CActionEvent& event)
{
    m_skipRefresh = false;
    switch (event.GetActionId())
    {
    case ACTION_CLOSE: OnClose(); break;
    case ACTION_TOGGLE_NAVIGATION: ToggleNavigation(event); break;
    case ACTION_PRINT: PostPrintRequest(event); break;
    case ACTION_NO_EFFECT: return true;
    default: m_method.StartMethod(event.GetParameter()); return true;
    }
    m_skipRefresh = true;
    return true;
}

void CEditModel::OnClose()
{
    // If the user declines, the end of the method enables the button again.
    DisableCloseButton();
    if (m_method.IsMethodRunning())
    {
        const DtmUIServices services{GetDtmTextSource2().Object()};
        if (!services || services.AskUser(EMessageKind::Question, GetMessageTitle(),
                                          GetTextResource()->GetText(CannotCloseKey), MB_YESNO, IDYES) != IDYES)
            return;
    }
    CloseUI();
}

bool CEditModel::OnViewRequest(CViewRequestEvent& event)
{
    LoadView(event.GetViewId());
    m_skipRefresh = true;
    return true;
}

// The call to the DTM comes last: should it fail, the view must still not be editable offline.
bool CEditModel::OnViewActivated(CViewActivatedEvent& event)
{
    m_history.Add(event.GetViewId());
    TrimViewCache();
    m_timerView.StopCyclicTimer();
    UpdateEnableStates(event.GetViewId());
    m_requests.CancelParameterRequests(GetUIName());
    m_skipRefresh = false;
    return true;
}

void CEditModel::OnViewChanged()
{
    const ViewId viewId = GetController()->GetCurrentViewId();
    GetController()->DestroyViewById(viewId);
    LoadView(viewId);
    GetController()->ShowView(viewId);
    m_skipRefresh = false;
}

void CEditModel::LoadView(ViewId viewId)
{
    GetController()->LoadLayout(m_requests.GetViewLayout(GetUIName(), UI_ID_ONLINE, viewId));
}

void CEditModel::TrimViewCache()
{
    for (const ViewId viewId : m_history.Trim(ReadGuiResources()))
    {
        // The DTM has no layout from which the progress view could be made again.
        if (viewId != ConsistencyViewId)
            GetController()->DestroyViewById(viewId);
    }
}

} // namespace zelvan::online
