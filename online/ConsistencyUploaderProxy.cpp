/*
 * Turns the DTM's notifications about its checks into a progress view and brings the normal user
 * interface back at their end. OnProgressNotification moves the state from Idle to ProgressShown
 * or Running, and FinishProgress returns it to Idle after the rebuild. While a method runs,
 * m_heldBack records what is to be shown and the last status is kept, until OnMethodEnded makes up
 * for it. Init must come before the notifications, since the controller and the texts are used
 * without a test for null.
 */
#include "online/ConsistencyUploaderProxy.h"

#include "framework/core/api/INavigationArea.h"
#include "framework/core/text/ITextResource.h"
#include "framework/core/util/Conversions.h"
#include "online/ConsistencyView.h"
#include "online/EditModel.h"

namespace zelvan::online
{

void CConsistencyUploaderProxy::Init(IUIController& controller, const ComPtr<IUnknown>& dtm, const ITextResource& texts)
{
    m_controller = &controller;
    m_texts = &texts;
    m_services = DtmUIServices{dtm};
}

bool CConsistencyUploaderProxy::OnProgressNotification(long id, std::wstring_view text)
{
    switch (id)
    {
    // The owner raises this one itself before it starts the checks. Once a phase is under way it
    // changes nothing, so it cannot replace a later status, but it still counts as handled.
    case NOTIFY_CONSISTENCY_LOADING:
        if (m_state == State::Idle)
        {
            ShowProgressLayout();
            ShowStatus(L"ONLINE_CONSISTENCY_LOADING");
        }
        return true;
    case NOTIFY_CONSISTENCY_START:
        ShowProgressLayout();
        ShowStatus(L"ONLINE_CONSISTENCY_START", 0);
        return true;
    case NOTIFY_CONSISTENCY_PROGRESS:
        // Set before the text is converted, so a percentage that fails to convert still leaves the
        // upload marked as running. The owner sends its cancel command on release only in that
        // state.
        m_state = State::Running;
        ShowStatus(L"ONLINE_CONSISTENCY_INPROGRESS", CConversions::to_uint(text));
        return true;
    case NOTIFY_CONSISTENCY_END: OnUploadEnd(text); return true;
    case NOTIFY_IDENTITY_CHECK_START:
        ShowProgressLayout();
        m_state = State::Running;
        ShowStatus(L"ONLINE_CHECKING_IDENTITY_START", 0);
        return true;
    case NOTIFY_IDENTITY_CHECK_END:
        ShowStatus(L"ONLINE_CHECKING_IDENTITY_END", CConsistencyView::Complete);
        FinishProgress();
        return true;
    // Claimed during the phase, or the owner would destroy the current view, which may be the
    // progress view, and ask the DTM for its layout.
    case NOTIFY_VIEW_CHANGED: return m_state != State::Idle;
    default: return false;
    }
}

// What waited for the end of a method goes with the checks: a window made anew would show it after the next method.
void CConsistencyUploaderProxy::OnNotifyWithoutWindow(long id)
{
    if (id != NOTIFY_CONSISTENCY_END && id != NOTIFY_IDENTITY_CHECK_END)
        return;
    m_state = State::Idle;
    m_heldBack = HeldBack::Nothing;
}

void CConsistencyUploaderProxy::ShowProgressLayout()
{
    // Loading and start may both come in one phase. Without this test the second would save the
    // progress view as the view to return to.
    if (m_state != State::Idle)
        return;

    m_state = State::ProgressShown;
    // A status left from an earlier phase must not appear when this one is shown late.
    m_statusKey = {};
    m_percent.reset();
    if (m_owner.IsMethodRunning())
        m_heldBack = HeldBack::ProgressLayout;
    else
        LoadProgressLayout();
}

void CConsistencyUploaderProxy::LoadProgressLayout()
{
    // Read before the layout is replaced and the progress view becomes the current one.
    m_savedViewId = m_controller->GetCurrentViewId();
    m_controller->HideNavigation(true);
    m_controller->HideToolbar(true);
    m_controller->LoadLayout(
        L"<UILayoutDescription><NavigationArea/><ApplicationArea enableIconTooltip='1' /></UILayoutDescription>");
    m_controller->ShowView(ConsistencyViewId);
}

void CConsistencyUploaderProxy::OnUploadEnd(std::wstring_view result)
{
    // No longer running: a release from here on has nothing to cancel.
    m_state = State::ProgressShown;
    // A result other than these two ends the phase without a status of its own.
    if (result == L"success")
        ShowStatus(L"ONLINE_CONSISTENCY_SUCCESS");
    else if (result == L"error")
        ReportFailedUpload();
    FinishProgress();
}

void CConsistencyUploaderProxy::ReportFailedUpload()
{
    ShowStatus(L"ONLINE_CONSISTENCY_FAILURE");
    const std::wstring message = m_texts->GetText(L"ERROR_CREATING_ONLINE_CONSISTENCY");
    // Guarded one by one: if the message cannot be shown, the DTM still gets the command, and the
    // phase ends either way.
    IgnoreFailure([&] { m_services.ShowMessage(EMessageKind::Exclamation, m_owner.GetMessageTitle(), message); });
    IgnoreFailure([&] { m_owner.GetRequests().SendCommand(UI_ID_ONLINE, CMD_CONSISTENCY_FAILED, message); });
}

void CConsistencyUploaderProxy::FinishProgress()
{
    // The state turns Idle only afterwards, so a view change reported during the rebuild is still
    // claimed here.
    EndProgress();
    m_state = State::Idle;
}

void CConsistencyUploaderProxy::EndProgress()
{
    if (!IgnoreFailure([this] { m_owner.Rebuild(); }))
    {
        // The tree has kept its selection, so selecting would not bring the view back.
        m_owner.RestoreAreas();
        if (m_controller->GetCurrentViewId() == ConsistencyViewId)
            m_controller->ShowView(m_savedViewId);
        return;
    }

    // The rebuild waits for the method, too. A progress view that was never shown leaves nothing to return from.
    if (m_owner.IsMethodRunning())
        m_heldBack = m_heldBack == HeldBack::ProgressLayout ? HeldBack::Nothing : HeldBack::Selection;
    else
        SelectViews();
}

void CConsistencyUploaderProxy::SelectViews()
{
    INavigationArea& navigation = *m_controller->GetNavigationArea();
    if (const NavigationEntry* root = navigation.GetEntry(navigation.GetRootItem()))
        navigation.SelectView(root->viewId);
    // Comes last, so that this view and not the root stays selected.
    navigation.SelectView(m_savedViewId);
}

void CConsistencyUploaderProxy::OnMethodEnded()
{
    // Emptied before anything is shown, so that what is held back anew in the meantime is not
    // lost. If progress of 40 arrived during the method, the layout is loaded now and the view
    // starts with the progress text and 40.
    switch (std::exchange(m_heldBack, HeldBack::Nothing))
    {
    case HeldBack::ProgressLayout:
        LoadProgressLayout();
        if (!m_statusKey.empty())
            ShowStatus(m_statusKey, m_percent);
        break;
    case HeldBack::Selection: SelectViews(); break;
    case HeldBack::Nothing: break;
    }
}

void CConsistencyUploaderProxy::ShowStatus(std::wstring_view key, std::optional<long> percent)
{
    // Refers to the caller's characters without copying them, so a key must outlive the phase; the
    // callers pass literals. A status without a percentage keeps the last one.
    m_statusKey = key;
    if (percent)
        m_percent = percent;
    CConsistencyView* view = GetProgressView();
    if (!view)
        return;
    view->SetStatusText(m_texts->GetText(key));
    if (percent)
        view->SetProgress(*percent);
}

// Null unless it is shown. The view is the controller's, so no pointer to it is kept.
CConsistencyView* CConsistencyUploaderProxy::GetProgressView() const
{
    return dynamic_cast<CConsistencyView*>(m_controller->GetView(m_controller->GetCurrentViewId()));
}

} // namespace zelvan::online
