#include "framework/core/host/UIController.h"

#include "framework/core/api/IUIEditModel.h"
#include "framework/core/areas/ActionArea.h"
#include "framework/core/areas/IdentificationArea.h"
#include "framework/core/areas/NavigationArea.h"
#include "framework/core/areas/StatusArea.h"
#include "framework/core/areas/ToolbarArea.h"
#include "framework/core/dtm/DtmCodes.h"
#include "framework/core/dtm/DtmInformation.h"
#include "framework/core/events/ViewEvents.h"
#include "framework/core/host/FdtSplitterWindow.h"
#include "framework/core/services/TabNavigationHook.h"
#include "framework/core/views/LayoutDescriptionParser.h"
#include "platform/CallScope.h"
#include "platform/win/DrawingSuspension.h"
#include "platform/win/Focus.h"
#include "platform/win/WindowFunctions.h"

#include <utility>
#include <vector>

namespace zelvan
{
namespace
{

template <class Object>
using Registry = std::map<int, std::unique_ptr<Object>>;

template <class Object>
Object* Find(const Registry<Object>& registry, int id)
{
    const auto entry = registry.find(id);
    return entry != registry.end() ? entry->second.get() : nullptr;
}

// In ascending order of id. The action may change the registry; an object that has left it meanwhile is skipped.
template <class Object, class Action>
void ForEach(const Registry<Object>& registry, Action action)
{
    const CallScope scope;
    std::vector<int> ids;
    for (const auto& [id, object] : registry)
        ids.push_back(id);
    for (const int id : ids)
    {
        if (Object* object = Find(registry, id))
            action(*object);
    }
}

template <class Object>
std::unique_ptr<Object> TakeFirst(Registry<Object>& registry)
{
    return std::move(registry.extract(registry.begin()).mapped());
}

// The object is good for as long as the caller's CallScope is open.
template <class Object>
Object& Retire(std::unique_ptr<Object> object)
{
    Object& retired = *object;
    DestroyLater(std::move(object));
    return retired;
}

// Has the control's body lay out its areas at the end of the scope, however it ends.
class LayoutOnExit
{
public:
    explicit LayoutOnExit(HWND control) : m_control{control} {}
    ~LayoutOnExit() { Send(m_control, WM_SIZE); }
    LayoutOnExit(const LayoutOnExit&) = delete;
    LayoutOnExit& operator=(const LayoutOnExit&) = delete;

private:
    HWND m_control;
};

void Notify(IInternalUpdateUI* receiver, long id, std::wstring_view text)
{
    if (receiver)
        receiver->UpdateUI(id, text);
}

} // namespace

// Marks the controller as dispatching. The mark is cleared at the end, not restored: a nested event ends the state for
// the rest of the outer one.
class CUIController::Dispatch
{
public:
    explicit Dispatch(CUIController& controller) : m_controller{controller} { m_controller.m_dispatching = true; }
    ~Dispatch()
    {
        m_controller.m_dispatching = false;
        if (m_controller.m_onDispatchEnd)
            m_controller.m_onDispatchEnd();
    }

private:
    CUIController& m_controller;
};

bool CUIController::HandleEvent(CUIEventBase& event)
{
    const CallScope scope;
    const Dispatch dispatch{*this};
    return m_editModel && m_editModel->OnEvent(event);
}

void CUIController::ShowView(ViewId viewId)
{
    const CallScope scope;
    if (!m_splitter)
        return;
    if (!GetView(viewId) && m_editModel)
    {
        CViewRequestEventImpl request{viewId};
        m_editModel->OnEvent(request);
    }
    if (!GetView(viewId))
        return;

    // The focus may be on a button of the view that is left, which showed this one. Left in a hidden window, it would
    // leave the keyboard dead.
    const HWND previous = GetShownWindow();
    const bool hadFocus = previous && (GetFocus() == previous || IsChild(previous, GetFocus()));
    // Leaving a view can reach the DTM, which may have another view shown, this one replaced, or the control closed.
    LeaveShownView();
    if (GetShownWindow() != previous)
        LeaveShownView();
    IApplicationView* view = GetView(viewId);
    if (!m_splitter || !view || !IsWindow(view->GetWindow()))
        return;

    const HWND window = view->GetWindow();
    m_splitter->SetPane(CFdtSplitterWindow::ViewPane, window);
    ShowWindow(window, SW_SHOW);
    if (m_tabNavigation)
        m_tabNavigation->RegisterTabArea(eTabAreaView, window);
    m_currentViewId = viewId;
    view->Activate();
    if (hadFocus && IsWindow(window) && !IsWindowVisible(GetFocus()))
    {
        // Without a tab stop the system answers null, the view or any child.
        const HWND first = GetNextDlgTabItem(window, nullptr, FALSE);
        SetFocus(IsChild(window, first) && HasStyle(first, WS_TABSTOP) ? first : window);
    }
    CViewActivatedEventImpl activated{m_currentViewId};
    HandleEvent(activated);
}

void CUIController::UpdateViewData(ViewId viewId, std::wstring_view controlData)
{
    UpdateViewControls(viewId, controlData);
}

void CUIController::UpdateViewControls(ViewId viewId, std::wstring_view controlData)
{
    const CallScope scope;
    if (IApplicationView* view = GetView(viewId))
        view->UpdateControls(controlData);
}

void CUIController::LoadLayout(std::wstring_view layout)
{
    const CallScope scope;
    if (layout.empty() || !m_navigationArea || !m_splitter)
        return;
    CLayoutDescriptionParser parser;
    parser.Init(GetViewParentWindow(), this, m_navigationArea, m_texts);
    parser.ParseLayout(layout);
}

void CUIController::BuildUnseen(const std::function<void()>& build)
{
    const CallScope scope;
    // Taken first: the DTM may close the control inside the build.
    const HWND control = GetControlWindow();
    {
        const DrawingSuspension untilLaidOut{control};
        const LayoutOnExit layout{control};
        build();
    }
    KeepFocusOffHiddenTree();
}

void CUIController::KeepFocusOffHiddenTree() const
{
    const HWND tree = m_navigationArea ? m_navigationArea->Hwnd() : nullptr;
    if (!tree || GetFocus() != tree || HasStyle(tree, WS_VISIBLE))
        return;
    // The view's first field is where a user starts typing.
    HWND next = FirstEditField(GetShownWindow());
    if (!next)
        next = GetFocusSuccessor();
    if (next)
        SetFocus(next);
}

void CUIController::OnViewStateChanged(ViewId viewId)
{
    if (m_navigationArea)
        m_navigationArea->OnViewStateChanged(viewId);
    if (m_editModel)
        m_editModel->OnViewStateChanged(viewId);
}

void CUIController::RefreshEnableStates()
{
    ForEach(m_views, [](IApplicationView& view) { view.UpdateEnableStates(); });
}

void CUIController::ShowHelp(ViewId viewId, HelpContextId helpContextId)
{
    if (m_editModel)
        m_editModel->OnHelp(viewId, helpContextId);
}

bool CUIController::RegisterView(ViewId viewId, std::unique_ptr<IApplicationView>&& view)
{
    return view && m_views.try_emplace(viewId, std::move(view)).second;
}

bool CUIController::RegisterCustomDialog(int id, std::unique_ptr<ICustomDialog>&& dialog)
{
    return dialog && m_dialogs.try_emplace(id, std::move(dialog)).second;
}

IApplicationView* CUIController::GetView(ViewId viewId) const
{
    return Find(m_views, viewId);
}

ICustomDialog* CUIController::GetCustomDialog(int id) const
{
    return Find(m_dialogs, id);
}

HWND CUIController::GetControlWindow() const
{
    return GetParent(GetViewParentWindow());
}

HWND CUIController::GetViewParentWindow() const
{
    return m_splitter ? m_splitter->Hwnd() : nullptr;
}

// The tree, where a key at most shows another view, else the action area, which keeps the focus: a key there presses
// nothing. Not a field, which the key would type into, and not a view, which hands the focus on to its first tab
// stop, a button or a list.
HWND CUIController::GetFocusSuccessor() const
{
    if (m_navigationArea && CanTakeFocus(m_navigationArea->Hwnd()))
        return m_navigationArea->Hwnd();
    return m_actionArea && CanTakeFocus(m_actionArea->Hwnd()) ? m_actionArea->Hwnd() : nullptr;
}

void CUIController::DestroyViewById(ViewId viewId)
{
    if (auto entry = m_views.extract(viewId))
        DestroyView(std::move(entry.mapped()));
}

void CUIController::DestroyAllViews()
{
    const CallScope scope;
    while (!m_views.empty())
        DestroyView(TakeFirst(m_views));
}

void CUIController::DestroyView(std::unique_ptr<IApplicationView> view)
{
    if (!view)
        return;
    const CallScope scope;
    IApplicationView& retired = Retire(std::move(view));
    retired.DetachHostedDialogs();
    // Windows does this by itself. Wine would drop the focus, and with it the text that is being typed.
    if (IsChild(retired.GetWindow(), GetFocus()))
        SetFocus(GetParent(retired.GetWindow()));
    DestroyWindow(retired.GetWindow());
}

void CUIController::DestroyCustomDialog(std::unique_ptr<ICustomDialog> dialog)
{
    if (!dialog)
        return;
    const CallScope scope;
    DestroyWindow(Retire(std::move(dialog)).GetWindow());
}

IIdentificationArea* CUIController::GetIdentificationArea() const
{
    return m_identificationArea;
}

IActionArea* CUIController::GetActionArea() const
{
    return m_actionArea;
}

IStatusArea* CUIController::GetStatusArea() const
{
    return m_statusArea;
}

IToolbarArea* CUIController::GetToolbarArea() const
{
    return m_toolbarArea;
}

INavigationArea* CUIController::GetNavigationArea() const
{
    return m_navigationArea;
}

// Not inside BuildUnseen: the end of the suspension shows again what it found shown.
void CUIController::HideActionArea(bool hide)
{
    if (!m_actionArea)
        return;
    m_actionArea->SetVisible(!hide);
    SetShown(m_actionArea->Hwnd(), !hide);
    RequestLayout();
}

void CUIController::HideToolbar(bool hide)
{
    if (!m_toolbarArea)
        return;
    m_toolbarArea->SetVisible(!hide);
    RequestLayout();
}

void CUIController::HideNavigation(bool hide)
{
    if (m_editModel && m_splitter)
        m_splitter->SetSinglePane(hide ? std::optional{CFdtSplitterWindow::ViewPane} : std::nullopt);
}

bool CUIController::IsNavigationHidden() const
{
    return m_splitter && m_splitter->GetSinglePane() == CFdtSplitterWindow::ViewPane;
}

bool CUIController::IsEditable() const
{
    return !m_editModel || m_editModel->IsEditable();
}

void CUIController::SetUserLevel(std::wstring_view userLevel)
{
    if (userLevel == m_userLevel)
        return;
    m_userLevel = userLevel;
    RefreshEnableStates();
}

void CUIController::UpdateUI(long id, std::wstring_view text)
{
    const CallScope scope;
    if (id == NOTIFY_DTM_INFO)
        ApplyDtmInformation(text);
    // Without the window only the model listens: what it started, an upload or a method, goes on, and its end must
    // still be heard.
    if (!m_splitter)
    {
        if (m_editModel)
            m_editModel->UpdateUIWithoutWindow(id);
        return;
    }

    Notify(m_actionArea, id, text);
    Notify(m_editModel, id, text);
    Notify(m_identificationArea, id, text);
    Notify(m_statusArea, id, text);
    Notify(m_toolbarArea, id, text);

    const auto notify = [&](auto& receiver) { receiver.UpdateUI(id, text); };
    if (m_updateAllViews)
        ForEach(m_views, notify);
    else if (IApplicationView* view = GetView(m_currentViewId))
        notify(*view);
    ForEach(m_dialogs, notify);
}

void CUIController::Shutdown()
{
    const CallScope scope;
    if (m_tabNavigation)
        m_tabNavigation->UnregisterTabArea(eTabAreaView);

    while (!m_dialogs.empty())
    {
        auto dialog = TakeFirst(m_dialogs);
        IgnoreFailure([&] {
            if (dialog->IsOpen())
                dialog->Close();
        });
        IgnoreFailure([&] { DestroyCustomDialog(std::move(dialog)); });
    }
    while (!m_views.empty())
    {
        auto view = TakeFirst(m_views);
        IgnoreFailure([&] {
            if (view->IsActive())
                view->Deactivate();
        });
        IgnoreFailure([&] { DestroyView(std::move(view)); });
    }

    m_actionArea = nullptr;
    m_splitter = nullptr;
    m_statusArea = nullptr;
    m_toolbarArea = nullptr;
    m_identificationArea = nullptr;
}

IApplicationView* CUIController::FindViewByWindow(HWND window) const
{
    for (const auto& [id, view] : m_views)
    {
        if (view->GetWindow() == window)
            return view.get();
    }
    return nullptr;
}

HWND CUIController::GetShownWindow() const
{
    return m_splitter ? m_splitter->GetPane(CFdtSplitterWindow::ViewPane) : nullptr;
}

void CUIController::LeaveShownView()
{
    const HWND window = GetShownWindow();
    if (!window)
        return;
    if (IApplicationView* view = FindViewByWindow(window))
        view->Deactivate();
    SetShown(window, false);
}

void CUIController::RequestLayout() const
{
    if (const HWND control = GetControlWindow())
        PostMessageW(control, WM_SIZE, 0, 0);
}

void CUIController::ApplyDtmInformation(std::wstring_view xml)
{
    const DtmInformation information{xml};
    const bool privateDialogEnabled = information.PrivateDialogEnabled().value_or(m_privateDialogEnabled);
    const bool privateDialogChanged =
        std::exchange(m_privateDialogEnabled, privateDialogEnabled) != privateDialogEnabled;
    // SetUserLevel refreshes the views, and they need it only once.
    if (const std::wstring userLevel = information.UserLevel(); !userLevel.empty() && userLevel != m_userLevel)
        SetUserLevel(userLevel);
    else if (privateDialogChanged)
        RefreshEnableStates();
}

} // namespace zelvan
