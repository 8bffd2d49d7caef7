#include "framework/dtmaccess/MethodProxy.h"

#include "framework/core/api/IActionArea.h"
#include "framework/core/api/INavigationArea.h"
#include "framework/core/api/IUIController.h"
#include "framework/core/api/IUIEditModel.h"
#include "framework/core/dtm/DtmInformation.h"
#include "framework/core/events/ActionEvent.h"
#include "framework/core/events/SetEvents.h"
#include "framework/core/events/ViewEvents.h"
#include "framework/core/text/ITextResource.h"
#include "framework/core/util/Conversions.h"
#include "framework/core/util/GlobalUtilities.h"
#include "platform/win/Focus.h"

#include <algorithm>

namespace zelvan
{
namespace
{

// What the DTM has to show until the first page arrives, if anything.
constexpr ViewId WaitingViewId = 0;

constexpr std::wstring_view EditingUserLevel = L"PlanningEngineer";
constexpr std::wstring_view ReadOnlyUserLevel = L"observer";

// Every other action on a page is one of its buttons.
constexpr int ActionsOfTheOwner[] = {ACTION_TOGGLE_NAVIGATION, ACTION_PRINT, 100, 200, 300};

} // namespace

void CMethodProxy::Init(IUIController& controller, const ComPtr<IUnknown>& dtm, IUIEditModel& owner)
{
    m_controller = &controller;
    m_owner = &owner;
    m_methodCall = DtmMethodCall{dtm};
    m_state = State::Idle;
}

void CMethodProxy::StartMethod(std::wstring_view request)
{
    if (IsMethodRunning() || !m_methodCall.StartMethod(m_context, request))
        return;
    Enter(State::Method);
    m_controller->ShowView(WaitingViewId);
}

void CMethodProxy::EnterMethodMode()
{
    if (!IsMethodRunning())
        Enter(State::PageMode);
}

void CMethodProxy::StopMethod()
{
    m_methodCall.StopMethod();
    m_state = State::Idle;
}

void CMethodProxy::Enter(State state)
{
    m_state = state;
    m_pageUserLevel.reset();
    m_savedViewId = m_controller->GetCurrentViewId();
    m_savedUserLevel = m_controller->GetUserLevel();
    LockAreas(true);
}

void CMethodProxy::Leave()
{
    // Showing a view may start the next method.
    const ViewId viewId = m_savedViewId;
    const auto rebuild = std::exchange(m_deferredRebuild, std::nullopt);

    m_state = State::Idle;
    SetUserLevel(m_savedUserLevel);
    LockAreas(false);
    m_controller->DestroyViewById(MethodPageViewId);
    m_controller->ShowView(viewId);
    if (rebuild)
        m_owner->UpdateUI(*rebuild, {});
    FocusView(viewId);
}

void CMethodProxy::LockAreas(bool lock)
{
    m_controller->GetNavigationArea()->EnableNavigation(!lock);
    if (IActionArea* actions = m_controller->GetActionArea())
        actions->EnableAllActions(!lock);
    m_controller->HideToolbar(lock);
}

void CMethodProxy::SetUserLevel(std::wstring_view userLevel)
{
    m_controller->SetUserLevel(userLevel);
    m_controller->RefreshEnableStates();
}

// Nothing for the level that the DTM has set. Once the method has ended, which any call to the DTM may bring about, the
// level is the user's own again.
void CMethodProxy::SetPageUserLevel(std::optional<std::wstring_view> userLevel)
{
    if (!IsMethodRunning())
        return;
    m_pageUserLevel = userLevel;
    SetUserLevel(userLevel.value_or(m_savedUserLevel));
}

bool CMethodProxy::OnNotify(long id, std::wstring_view text)
{
    const bool running = IsMethodRunning();
    switch (id)
    {
    case NOTIFY_DTM_INFO:
        if (running)
            OnDtmInfo(text);
        return false;
    case NOTIFY_PARAMETER_CHANGED: return running;
    case NOTIFY_VIEW_CHANGED:
    case NOTIFY_LAYOUT_CHANGED: return DeferRebuild(ENotification{id});
    case NOTIFY_METHOD_PAGE:
        if (running)
            ShowMethodPage(text);
        return true;
    case NOTIFY_METHOD_END:
    case NOTIFY_METHOD_PAGE_CLOSED:
        if (IsEnd(id))
            Leave();
        return true;
    case NOTIFY_METHOD_PAGE_UPDATE:
        if (m_state == State::PageMode)
            ShowMethodPage(text);
        return true;
    default: return false;
    }
}

// The rebuild that waited for the end has no window to rebuild, and a window made anew is built afresh.
void CMethodProxy::OnNotifyWithoutWindow(long id)
{
    if (!IsEnd(id))
        return;
    m_state = State::Idle;
    m_deferredRebuild.reset();
}

// A method that the DTM has started by itself ends when its pages are closed, any other when the DTM says so.
bool CMethodProxy::IsEnd(long id) const
{
    return (id == NOTIFY_METHOD_END && m_state == State::Method) ||
           (id == NOTIFY_METHOD_PAGE_CLOSED && m_state == State::PageMode);
}

bool CMethodProxy::DeferRebuild(ENotification rebuild)
{
    if (!IsMethodRunning())
        return false;
    if (m_deferredRebuild != NOTIFY_LAYOUT_CHANGED)
        m_deferredRebuild = rebuild;
    return true;
}

void CMethodProxy::OnDtmInfo(std::wstring_view xml)
{
    const std::wstring userLevel = DtmInformation{xml}.UserLevel();
    if (userLevel.empty())
        return;

    m_savedUserLevel = userLevel;
    // The controller has applied it already, which would unlock a page that is sent, or lock one that awaits its
    // answer.
    if (m_pageUserLevel)
        SetUserLevel(*m_pageUserLevel);
}

bool CMethodProxy::ShowMethodPage(std::wstring_view page)
{
    // The old page goes first: text that is being typed there is committed to its own document, not to the new one.
    m_controller->DestroyViewById(MethodPageViewId);
    m_page = CGlobalUtilities::LoadXmlText(page);
    if (!IsMethodRunning())
        return false;

    try
    {
        LoadPage();
    }
    catch (...)
    {
        SetPageUserLevel(ReadOnlyUserLevel);
        throw;
    }
    // The level that the page needs is for its own view. A page without one leaves the owner's view as the DTM has it.
    const bool hasView = m_controller->GetView(MethodPageViewId) != nullptr;
    SetPageUserLevel(hasView ? std::optional{EditingUserLevel} : std::nullopt);
    if (!hasView || !IsMethodRunning())
        return false;

    m_controller->ShowView(MethodPageViewId);
    FocusView(MethodPageViewId);
    return true;
}

void CMethodProxy::LoadPage()
{
    const std::wstring pageViewId = CConversions::from_int(MethodPageViewId);
    CGlobalUtilities::SetXPathValue(m_page, L"//@viewId", pageViewId);
    const std::wstring page = m_page.Xml();

    // Only the page's own view is loaded. Any other view of the page would replace the owner's view of that id, and
    // navigation entries its tree, for good: the method's end shows the owner's views again, not the page's.
    const XmlNode layout = XmlNode::Parse(page);
    for (const XmlNode& parent : layout.SelectAll(L"//*[GenericView or NavigationArea]"))
    {
        for (const XmlNode& child : parent.Children())
        {
            const std::wstring name = child.Name();
            if (name == L"NavigationArea" || (name == L"GenericView" && child.Attribute(L"viewId", L"") != pageViewId))
                parent.RemoveChild(child);
        }
    }

    m_controller->LoadLayout(layout.Xml());
    m_controller->UpdateViewData(MethodPageViewId, page);
}

bool CMethodProxy::OnUIEvent(CUIEventBase& event)
{
    if (!ComesFromPage(event))
        return false;

    switch (event.GetType())
    {
    case eViewActivated: return true;
    case eAction: return OnAction(static_cast<CActionEvent&>(event));
    case eComboBoxSet: {
        auto& edit = static_cast<CComboBoxSetEvent&>(event);
        return !edit.GetChoice().IsEmpty() && OnEdit(edit, edit.GetChoice().GetTag());
    }
    case eTextDataSet: {
        auto& edit = static_cast<CTextDataSetEvent&>(event);
        return OnEdit(edit, edit.IsValid() ? std::optional{edit.GetText()} : std::nullopt);
    }
    case eBitEnumSet: {
        auto& edit = static_cast<CBitEnumSetEvent&>(event);
        return OnEdit(edit, CConversions::from_uint(edit.GetValue()));
    }
    case eGenericSet: {
        auto& edit = static_cast<CGenericSetEvent&>(event);
        return OnEdit(edit, edit.GetValue());
    }
    default: return false;
    }
}

bool CMethodProxy::ComesFromPage(const CUIEventBase& event) const
{
    if (const auto* edit = dynamic_cast<const CControlEvent*>(&event))
        return edit->GetViewId() == MethodPageViewId;
    if (event.GetType() == eViewActivated)
        return static_cast<const CViewActivatedEvent&>(event).GetViewId() == MethodPageViewId;
    return m_controller->GetCurrentViewId() == MethodPageViewId;
}

// An edit of the page is consumed even when it fails, or its tag would pass for a parameter.
bool CMethodProxy::OnEdit(CControlEvent& event, const std::optional<std::wstring>& value)
{
    if (value && !IgnoreFailure([&] { SetPageValue(event.GetTag(), *value); }))
        IgnoreFailure(
            [&] { event.SetError(m_controller->GetTextResource()->GetTextById(ETextId::UnknownValidationError)); });
    return true;
}

bool CMethodProxy::OnAction(const CActionEvent& event)
{
    if (!IsMethodRunning() || std::ranges::count(ActionsOfTheOwner, event.GetActionId()) > 0)
        return false;

    const bool sent = IgnoreFailure([&] {
        SetPageUserLevel(ReadOnlyUserLevel);
        CGlobalUtilities::SetXPathValue(m_page, L"//@clicked", event.GetParameter());
        m_methodCall.SendMethodPage(m_page.Xml());
    });
    // No next page will come to unlock this one.
    if (!sent)
        IgnoreFailure([this] { SetPageUserLevel(EditingUserLevel); });
    return true;
}

void CMethodProxy::SetPageValue(std::wstring_view tag, std::wstring_view value)
{
    if (const XmlNode element = m_page.FindByAttribute(L"//Value[@value]", L"tag", tag))
        element.SetAttribute(L"value", value);
}

bool CMethodProxy::PageHasButton() const
{
    return m_page && m_page.Select(L"//FdtButtonControl");
}

void CMethodProxy::EnableOkButton(bool enable)
{
    m_controller->UpdateViewData(MethodPageViewId,
                                 L"<ControlData tag='ok' enabled='" + CConversions::from_bool(enable) + L"'/>");
}

void CMethodProxy::FocusView(ViewId viewId)
{
    if (const IApplicationView* view = m_controller->GetView(viewId))
        MoveFocusWithin(m_controller->GetControlWindow(), view->GetWindow());
}

} // namespace zelvan
