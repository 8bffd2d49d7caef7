#include "framework/core/host/FdtActiveXImpl.h"

#include "framework/core/api/PrivateMessages.h"
#include "framework/core/dtm/Dtm.h"
#include "framework/core/dtm/DtmInformation.h"
#include "framework/core/dtm/FunctionCall.h"
#include "framework/core/services/SharedIcons.h"
#include "framework/core/services/ToolTipManager.h"
#include "framework/core/util/AutoFlag.h"
#include "platform/com/Bstr.h"
#include "platform/win/DrawingSuspension.h"
#include "platform/win/Focus.h"

#include <algorithm>

namespace zelvan
{

CFdtActiveXImpl::CFdtActiveXImpl()
{
    m_controller.SetDispatchEndHandler([this] { RepostTakenMessage(); });
}

HRESULT CFdtActiveXImpl::Init(BSTR invokeId, BSTR functionCall, IUnknown* dtm, VARIANT_BOOL* result) noexcept
{
    return ComBoundary([&] {
        if (!result)
            return E_POINTER;
        *result = VARIANT_FALSE;
        if (m_window == WindowState::Closed)
            ActivateThroughClientSite();
        if (m_window == WindowState::Closed)
            return E_FAIL;
        if (!dtm || !IsFunctionCall(BstrView(functionCall)))
            return S_OK;

        m_invokeId = BstrView(invokeId);
        m_dtm = dtm;
        m_functionCall = BstrView(functionCall);
        if (RegisterWithDtm())
            *result = VARIANT_TRUE;
        m_controller.SetTextResource(&m_texts);
        m_controller.SetUIName(m_uiName);
        if (IsInService())
            InitUserInterface();
        return S_OK;
    });
}

HRESULT CFdtActiveXImpl::PrepareToRelease(VARIANT_BOOL* result) noexcept
{
    return ComBoundary([&] {
        if (!result)
            return E_POINTER;
        *result = VARIANT_FALSE;
        // Once the window is gone, nothing can show the model's reason to stay any more: its detachment ends what
        // still runs.
        if (m_attachedModel && m_window != WindowState::Closed && !m_attachedModel->CanClose())
            return S_OK;

        // Both are taken first, so that a frame that asks again from inside the calls below finds nothing left to do.
        bool detached = true;
        if (const ComPtr<IUnknown> dtm = std::move(m_dtm))
        {
            m_editModel = nullptr;
            // A DTM that fails here must not keep the control alive for ever.
            if (IUIEditModel* model = std::exchange(m_attachedModel, nullptr))
                detached = IgnoreFailure([&] { model->DetachDtm(); });
            m_controller.SetEditModel(nullptr);
            if (!m_registering)
                UnregisterFromDtm(dtm);
        }
        *result = VARIANT_TRUE;
        return detached ? S_OK : E_FAIL;
    });
}

// A release from inside the delivery ends the object as the boundary ends, so nothing may follow it.
HRESULT CFdtActiveXImpl::OnUpdateUI(long id, const VARIANT& data) noexcept
{
    return ComBoundary([&] {
        if (m_deferUpdates && MustWait(id))
        {
            Defer(id, data);
            return S_OK;
        }
        const bool delivered = IgnoreFailure([&] { Deliver(id, Variant{data}.ToText()); });
        RepostTakenMessage();
        return delivered ? S_OK : E_FAIL;
    });
}

MessageResult CFdtActiveXImpl::ProcessWindowMessage(const Message& message)
{
    switch (message.id)
    {
    case WM_INITDIALOG: OnInitDialog(); return TRUE;
    case WM_SIZE: OnSize(); return 0;
    case WM_DESTROY: OnDestroy(); return NotHandled;
    case WM_ERASEBKGND: return OnEraseBackground();
    case WM_NOTIFY:
        if (message.IsNotification(TTN_GETDISPINFOW))
            return OnToolTipGetDispInfo(message.Data<NMTTDISPINFOW>());
        return NotHandled;
    case UM_DEFERRED_UPDATE_UI: OnDeferredUpdateUI(); return 0;
    case WM_TIMER:
        if (message.wParam != DeferredUpdateTimer)
            return NotHandled;
        OnDeferredUpdateTimer();
        return 0;
    default: return NotHandled;
    }
}

// Back where the user left it, when that can still take the focus; otherwise where the next key does no harm. The
// dialog's own handling would give it to the first tab stop, which without a shown tree may be a button or a list.
MessageResult CFdtActiveXImpl::OnSetFocus()
{
    const HWND control = GetControlWindow();
    // Making the control UI-active may have closed it, or put the focus elsewhere, even into another control.
    if (!control || GetFocus() != control)
        return 0;
    HWND target = m_focus.Remembered();
    if (!target)
        target = m_controller.GetFocusSuccessor();
    if (!target)
        return NotHandled;
    SetFocus(target);
    return 0;
}

void CFdtActiveXImpl::InitUserInterface()
{
    if (m_window == WindowState::Open && CToolTipManager::InstallToolTipHook())
        m_window = WindowState::Built;
    {
        // Areas and controls draw themselves as soon as they are filled, and until the layout below they stand where
        // they were made: the Close button over the identification.
        const DrawingSuspension untilLaidOut{GetControlWindow()};
        ReadDtmInformation();
        if (IsInService() && m_editModel)
            StartEditModel();
        if (!IsInService())
            return;

        OnSize();
        UpdateSplitterPosition();
        TreeView_SelectItem(m_navigationArea.Hwnd(), m_navigationArea.GetRootItem());
    }
    // A frame that activated the control without giving it the focus may have the user typing in another control.
    if (IsInService())
    {
        MoveFocusWithin(GetControlWindow(), m_navigationArea.Hwnd());
        m_controller.KeepFocusOffHiddenTree();
    }
}

void CFdtActiveXImpl::ReadDtmInformation()
{
    IgnoreFailure([this] {
        const DtmUIContext context{m_dtm};
        const auto information =
            DtmInformation::FromAnswer(context ? context.GetDtmInfo() : DtmUIContext2{m_dtm}.GetDtmInfo());

        m_identificationArea.SetDeviceName(m_texts.GetTextOrKey(information.Name()));
        if (const std::wstring description = information.DeviceDescription(); !description.empty())
            m_identificationArea.SetDeviceDescription(m_texts.GetTextOrKey(description));
        m_statusArea.SetOnlineStateText(information.State());
        m_statusArea.SetDataSetStateText(information.DataSetState());
        m_controller.SetUserLevel(information.UserLevel());
        if (m_editModel)
            m_editModel->SetUserLevel(information.UserLevel());
        m_controller.SetPrivateDialogEnabled(information.PrivateDialogEnabled().value_or(false));
    });
}

// The frame may release the control, or destroy its window, from inside any call to the DTM.
bool CFdtActiveXImpl::IsInService() const
{
    return m_dtm && m_window != WindowState::Closed;
}

// Answers whether the DTM was asked.
bool CFdtActiveXImpl::RegisterWithDtm()
{
    if (const DtmUIRegistry registry{m_dtm})
    {
        m_texts.SetTextSource(DtmUIContext{registry.Object()});
        return Register(registry);
    }
    if (const DtmUIContext2 context{m_dtm})
    {
        m_texts.SetTextSource2(context);
        return Register(context);
    }
    return false;
}

template <class Registry>
bool CFdtActiveXImpl::Register(const Registry& registry)
{
    const auto control = GetControlUnknown().TryQuery<IDtmActiveXControl>();
    if (!control)
        return false;

    m_registered = AskToRegister(registry, control.Get());
    m_controller.SetEditPermission(m_registered);
    UndoRegistrationIfReleased(registry);
    return true;
}

template <class Registry>
bool CFdtActiveXImpl::AskToRegister(const Registry& registry, IDtmActiveXControl* control)
{
    const CAutoFlag registering{&m_registering};
    return registry.RegisterUI(m_uiName, m_invokeId, control);
}

// A release from inside the registration came too early to undo it.
template <class Registry>
void CFdtActiveXImpl::UndoRegistrationIfReleased(const Registry& registry) const
{
    if (!m_dtm)
        registry.UnregisterUI(m_invokeId, m_registered);
}

void CFdtActiveXImpl::UnregisterFromDtm(const ComPtr<IUnknown>& dtm) const
{
    if (const DtmUIRegistry registry{dtm})
        registry.UnregisterUI(m_invokeId, m_registered);
    else if (const DtmUIContext2 context{dtm})
        context.UnregisterUI(m_invokeId, m_registered);
}

void CFdtActiveXImpl::StartEditModel()
{
    IUIEditModel& model = *m_editModel;
    model.Init(m_controller, m_texts, m_dtm.Get(), m_invokeId, m_uiName);
    m_attachedModel = &model;
    model.SetFunctionCall(m_functionCall);
    m_controller.SetEditModel(&model);
    model.Start();
}

namespace
{

// Each has the whole view read again, whatever changed.
bool IsRefreshRequest(long id)
{
    return id == NOTIFY_VIEW_DATA_CHANGED || id == NOTIFY_VIEW_DATA_RELOAD;
}

} // namespace

// Handled inside our own handling, a notification could start what is under way a second time: a refresh whose reads
// the DTM answers at once would nest until the stack is gone. A notification also waits when older ones do, so that
// it does not overtake them. A refresh request always waits, so that the requests that come in the meantime, which
// a DTM may send for every read of the refresh, are one.
bool CFdtActiveXImpl::MustWait(long id) const
{
    // Without the window nothing waits, except behind what waited when it went while that is being delivered.
    if (m_window == WindowState::Closed)
        return !m_deferredUpdates.empty();
    return m_controller.IsDispatchingEvent() || m_delivering || !m_deferredUpdates.empty() || IsRefreshRequest(id);
}

void CFdtActiveXImpl::Defer(long id, const VARIANT& data)
{
    const auto isRefreshRequest = [](const DeferredUpdateEntry& entry) { return IsRefreshRequest(entry.id); };
    if (IsRefreshRequest(id) && std::ranges::any_of(m_deferredUpdates, isRefreshRequest))
        return;
    m_deferredUpdates.push_back({id, Variant{data}});
    ScheduleDeferredUpdate();
}

void CFdtActiveXImpl::Deliver(long id, std::wstring_view text)
{
    const CAutoFlag delivering{&m_delivering};
    m_controller.UpdateUI(id, text);
}

// A message that finds nothing to deliver does no harm.
void CFdtActiveXImpl::ScheduleDeferredUpdate() const
{
    if (!m_deferredUpdates.empty() && m_window != WindowState::Closed)
        PostMessageW(GetControlWindow(), UM_DEFERRED_UPDATE_UI, 0, 0);
}

// At the end of a handling. Each notification that waits has posted a message of its own, so only one that a modal
// loop took is made good: more would pile up while every delivery queues a new notification.
void CFdtActiveXImpl::RepostTakenMessage()
{
    if (std::exchange(m_messageTaken, false))
        ScheduleDeferredUpdate();
}

void CFdtActiveXImpl::OnInitDialog()
{
    CSharedIcons::AcquireSharedIcons();
    m_window = WindowState::Open;
    m_focus.Follow(GetControlWindow());

    m_controller.SetTabNavigationHook(&m_tabNavigation);
    m_controller.SetSplitter(&m_splitter);
    m_controller.SetActionArea(&m_actionArea);
    m_controller.SetIdentificationArea(&m_identificationArea);
    m_controller.SetStatusArea(&m_statusArea);
    m_controller.SetToolbarArea(&m_toolbarArea);
    m_controller.SetNavigationArea(&m_navigationArea);
    m_navigationArea.SetEventSink(&m_controller);
    m_actionArea.SetEventSink(&m_controller);
    m_toolbarArea.SetEventSink(&m_controller);
    CreateChildWindows();
}

void CFdtActiveXImpl::CreateChildWindows()
{
    const HWND control = GetControlWindow();
    m_splitter.Create(control);
    m_navigationArea.Create(m_splitter.Hwnd());
    m_statusArea.Create(control);
    m_statusArea.SetTextResource(&m_texts);
    m_toolbarArea.Create(control);
    AddExStyle(m_toolbarArea.Hwnd(), WS_EX_CONTROLPARENT);
    m_toolbarArea.SetTextResource(&m_texts);
    m_identificationArea.Create(control);
    m_actionArea.Create(control);
    AddExStyle(m_actionArea.Hwnd(), WS_EX_CONTROLPARENT);

    m_tabNavigation.RegisterTabArea(eTabAreaAction, m_actionArea.Hwnd());
    m_tabNavigation.RegisterTabArea(eTabAreaNavigation, m_navigationArea.Hwnd());
    m_tabNavigation.RegisterTabArea(eTabAreaIdentification, m_identificationArea.Hwnd());
    m_splitter.SetPane(CFdtSplitterWindow::NavigationPane, m_navigationArea.Hwnd());
    // The splitter remembers a hidden tree from an earlier window.
    m_splitter.SetSinglePane(std::nullopt);
    PostMessageW(control, WM_SIZE, 0, 0);
}

void CFdtActiveXImpl::OnSize()
{
    if (m_window == WindowState::Closed)
        return;

    // In a low window the areas get their heights in this order, and the splitter what is left.
    const RECT client = ClientRect(GetControlWindow());
    int left = Height(client);
    const auto take = [&](int wanted) {
        const int height = std::min(left, wanted);
        left -= height;
        return height;
    };
    const int status = take(m_statusArea.GetHeight());
    const int toolbar = take(m_toolbarArea.IsVisible() ? m_toolbarArea.GetHeight() : 0);
    const int actions = take(m_actionArea.IsVisible() ? m_actionArea.GetHeight() : 0);
    const int identification = take(m_identificationArea.GetHeight());

    int top = 0;
    const auto place = [&](HWND window, int height) {
        SetBounds(window, RectAt(0, top, Width(client), height));
        top += height;
    };
    place(m_identificationArea.Hwnd(), identification);
    place(m_toolbarArea.Hwnd(), toolbar);
    place(m_splitter.Hwnd(), left);
    place(m_actionArea.Hwnd(), actions);
    m_statusArea.Move(0, top, Width(client), status);

    if (m_splitterAwaitsWidth)
        UpdateSplitterPosition();
    Repaint(m_actionArea.Hwnd());
    Repaint(m_splitter.Hwnd());
}

void CFdtActiveXImpl::UpdateSplitterPosition()
{
    const int width = Width(ClientRect(GetControlWindow()));
    const double ratio = m_controller.GetNavigationWidthRatio();
    m_splitter.SetBarPosition(ratio != 0.0 ? static_cast<int>(width * ratio) : m_controller.GetNavigationWidth());
    // A frame may give the control its size only after Init, and a share of no width would leave the tree shut.
    m_splitterAwaitsWidth = width == 0;
}

void CFdtActiveXImpl::OnDestroy()
{
    const WindowState closing = std::exchange(m_window, WindowState::Closed);
    // The timer goes with the window.
    m_deliveryTimerSet = false;
    for (const ETabArea area : {eTabAreaAction, eTabAreaNavigation, eTabAreaIdentification})
        m_tabNavigation.UnregisterTabArea(area);
    m_controller.Shutdown();
    DeliverWithoutWindow();

    // The other controls of the process share these two.
    if (closing != WindowState::Closed)
        CSharedIcons::ReleaseSharedIcons();
    if (closing == WindowState::Built)
        CToolTipManager::UninstallToolTipHook();
}

// The children cover the whole window, so erasing would only flicker.
LRESULT CFdtActiveXImpl::OnEraseBackground()
{
    return TRUE;
}

MessageResult CFdtActiveXImpl::OnToolTipGetDispInfo(NMTTDISPINFOW& info)
{
    if (m_toolbarArea.Hwnd() && m_toolbarArea.GetTooltip(static_cast<int>(info.hdr.idFrom), info))
        return 0;
    return NotHandled;
}

void CFdtActiveXImpl::OnDeferredUpdateUI()
{
    // While the timer is set, its tick delivers.
    if (m_deferredUpdates.empty() || m_deliveryTimerSet || TakenInsideHandling())
        return;

    // A DTM that answers every read with a request to read again keeps this queue full, and posted messages come
    // before the input, the painting and the timers of every window on the thread. Those go first: a timer's message
    // comes after them all, and after the timers that were due before it.
    if (HIWORD(GetQueueStatus(QS_INPUT | QS_PAINT | QS_TIMER)) != 0)
    {
        m_deliveryTimerSet = SetTimer(GetControlWindow(), DeferredUpdateTimer, USER_TIMER_MINIMUM, nullptr) != 0;
        if (m_deliveryTimerSet)
            return;
    }
    DeliverOldest();
}

// What waited has had its turn. Asking again would let a timer that is always due hold the notifications back.
void CFdtActiveXImpl::OnDeferredUpdateTimer()
{
    KillTimer(GetControlWindow(), DeferredUpdateTimer);
    m_deliveryTimerSet = false;
    if (!TakenInsideHandling())
        DeliverOldest();
}

// A modal loop inside a handler has dispatched the message or the tick. The end of the handling posts a new message.
bool CFdtActiveXImpl::TakenInsideHandling()
{
    if (!m_controller.IsDispatchingEvent() && !m_delivering)
        return false;
    m_messageTaken = true;
    return true;
}

// What waited for its turn may end a job that outlives the window, and the release must not stop or cancel a job that
// has ended. It goes as the notifications go from now on, to the model alone, in its order.
void CFdtActiveXImpl::DeliverWithoutWindow()
{
    while (!m_deferredUpdates.empty())
    {
        const DeferredUpdateEntry entry = std::move(m_deferredUpdates.front());
        m_deferredUpdates.pop_front();
        IgnoreFailure([&] { Deliver(entry.id, entry.data.ToText()); });
    }
}

void CFdtActiveXImpl::DeliverOldest()
{
    if (m_deferredUpdates.empty())
        return;
    const DeferredUpdateEntry entry = std::move(m_deferredUpdates.front());
    m_deferredUpdates.pop_front();
    ScheduleDeferredUpdate();
    IgnoreFailure([&] { Deliver(entry.id, entry.data.ToText()); });
    RepostTakenMessage();
}

} // namespace zelvan
