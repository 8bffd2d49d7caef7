#include "extract/EditModel.h"

#include "extract/DLExtractPage.h"
#include "extract/DLViewPage.h"
#include "extract/Ids.h"
#include "framework/core/events/ActionEvent.h"
#include "framework/core/events/ViewEvents.h"

namespace zelvan::extract
{
namespace
{

constexpr double NavigationWidthRatio = 0.25;

// The framework selects the first entry by itself. That one has no view, so the start page stays.
constexpr std::wstring_view Layout = L"<UILayoutDescription>"
                                     L"   <NavigationArea hide='1'>"
                                     L"\t\t<Entry label='Default' assignedApplicationViewId='0' />"
                                     L"\t\t<Entry label='Extract' assignedApplicationViewId='1' />"
                                     L"\t\t<Entry label='View' assignedApplicationViewId='2' />"
                                     L"   </NavigationArea>"
                                     L"</UILayoutDescription>";

} // namespace

template <class Page>
Page* CEditModel::FindPage(ViewId viewId) const
{
    return dynamic_cast<Page*>(GetController()->GetView(viewId));
}

template <class Page, class... Arguments>
void CEditModel::CreatePage(ViewId viewId, Arguments&... arguments)
{
    IUIController& controller = *GetController();
    // A page that exists stays in use, and takes the texts of the current language: it may not have been shown when
    // the language changed.
    if (IApplicationView* existing = controller.GetView(viewId))
    {
        if (auto* page = dynamic_cast<CDLPage*>(existing))
            page->SetTexts();
        return;
    }
    const HWND parent = controller.GetViewParentWindow();
    if (!parent)
        return;

    auto owned = std::make_unique<Page>(m_requests, arguments...);
    Page& page = *owned;
    page.SetController(&controller);
    page.SetTextResource(GetTextResource());
    page.SetViewId(viewId);
    // Registered first: its window asks the DTM for texts, and a rebuild from in there must find the page.
    if (controller.RegisterView(viewId, std::move(owned)))
        page.Create(parent);
}

void CEditModel::Start()
{
    m_requests = DtmUIRequests{GetDtmTextSource2().Object()};
    GetController()->SetNavigationWidthRatio(NavigationWidthRatio);
    BuildUserInterface();
}

void CEditModel::UpdateUI(long id, std::wstring_view text)
{
    IgnoreFailure([&] {
        switch (id)
        {
        case NOTIFY_DTM_INFO: return OnDtmInfo(text);
        case NOTIFY_LAYOUT_CHANGED: return BuildUserInterface();
        case NOTIFY_IDENTIFICATION_CHANGED: return ShowIdentification();
        default:
            // The controller tells only the current view, and a page that misses the end of its job stays busy.
            auto* page = FindPage<CDLExtractPage>(ExtractViewId);
            if (!page)
                UpdateUIWithoutWindow(id);
            else if (page->IsBusy() && GetController()->GetCurrentViewId() != ExtractViewId)
                page->UpdateUI(id, text);
        }
    });
}

// Without the page, which goes with the window, the model notes the end of the upload itself: a new page starts as the
// flag says.
void CEditModel::UpdateUIWithoutWindow(long id)
{
    if (id == NOTIFY_UPLOAD_SUCCEEDED || id == NOTIFY_UPLOAD_FAILED || id == NOTIFY_UPLOAD_CANCELLED)
        m_uploadBusy = false;
}

bool CEditModel::CanClose()
{
    if (const auto* page = FindPage<CDLExtractPage>(ExtractViewId))
        page->CancelUploadIfRunning();
    return true;
}

void CEditModel::DetachDtm()
{
    if (m_uploadBusy && !FindPage<CDLExtractPage>(ExtractViewId))
        IgnoreFailure([this] { DataloggerAccess{m_requests.Object()}.CancelUpload(); });
    CDirectModeEditModel::DetachDtm();
}

bool CEditModel::OnAction(CActionEvent& event)
{
    IgnoreFailure([&] {
        switch (event.GetActionId())
        {
        case ACTION_CLOSE: return Close();
        case ACTION_TOGGLE_NAVIGATION: return ToggleNavigation(event);
        case ACTION_PRINT: return PostPrintRequest(event);
        }
    });
    return true;
}

bool CEditModel::OnViewActivated(CViewActivatedEvent& event)
{
    UpdateEnableStates(event.GetViewId());
    return true;
}

bool CEditModel::IsOnlineState(std::wstring_view state) const
{
    return state == L"Online" || state == L"GoingOnline" || state == L"GoingOffline" || state == L"CommunicationSet";
}

void CEditModel::BuildUserInterface()
{
    GetController()->BuildUnseen([this] {
        SetupActionArea();
        ShowIdentification();
        ReadDeviceState();
        CreatePages();
        GetController()->LoadLayout(Layout);
        ShowStartPage();
        GetController()->HideToolbar(true);
        RestoreNavigation();
    });
}

void CEditModel::CreatePages()
{
    CreatePage<CDLViewPage>(FileViewId);
    CreatePage<CDLExtractPage>(ExtractViewId, m_uploadBusy);
    if (auto* page = FindPage<CDLExtractPage>(ExtractViewId))
        page->SetViewPage(FindPage<CDLViewPage>(FileViewId));
}

void CEditModel::ShowStartPage() const
{
    const bool upload = GetUIName() == UploadUIName;
    if (auto* page = FindPage<CDLViewPage>(FileViewId))
        page->SetShowBack(upload);
    GetController()->ShowView(upload ? ExtractViewId : FileViewId);
}

void CEditModel::Close()
{
    if (!CanClose())
        return;
    DisableCloseButton();
    CloseUI();
}

} // namespace zelvan::extract
