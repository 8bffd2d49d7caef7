#pragma once

#include "framework/core/api/IUIEditModel.h"
#include "framework/core/areas/ActionArea.h"
#include "framework/core/areas/IdentificationArea.h"
#include "framework/core/areas/NavigationArea.h"
#include "framework/core/areas/StatusArea.h"
#include "framework/core/areas/ToolbarArea.h"
#include "framework/core/host/FdtSplitterWindow.h"
#include "framework/core/host/UIController.h"
#include "framework/core/services/TabNavigationHook.h"
#include "framework/core/text/TextProvider.h"
#include "platform/com/ComPtr.h"
#include "platform/com/Variant.h"

#include <deque>

namespace zelvan
{

// The body of every control: its child windows, its controller, and the calls of the frame and the DTM.
//
// The deriving class supplies the COM object and a dialog window. It offers every message of that window to
// ProcessWindowMessage first, reflects the notifications that are left, and destroys the window while it is still
// whole itself.
class CFdtActiveXImpl
{
public:
    CFdtActiveXImpl();
    virtual ~CFdtActiveXImpl() = default;

    // The bodies of the COM methods. Init needs the window; its result tells whether the DTM was asked to register the
    // user interface, while the DTM's answer decides whether the user may edit.
    HRESULT Init(BSTR invokeId, BSTR functionCall, IUnknown* dtm, VARIANT_BOOL* result) noexcept;
    HRESULT PrepareToRelease(VARIANT_BOOL* result) noexcept;
    HRESULT OnUpdateUI(long id, const VARIANT& data) noexcept;

    MessageResult ProcessWindowMessage(const Message& message);
    // For the focus that the control window gets, once the control is UI-active: the frame gives the control the focus
    // as a whole after a message box or a drop-down has closed, or when the frame itself is activated again.
    MessageResult OnSetFocus();

    void SetUIName(std::wstring_view name) { m_uiName = name; }
    // The model is lent.
    void SetEditModel(IUIEditModel* model) { m_editModel = model; }
    // Holds back the notifications that arrive while an event or another notification is handled, and delivers them
    // from the message loop, after the input, the painting and the timers that wait there. The DTM's requests to read
    // the view again always wait, and those that wait together are one. What waits when the window goes is delivered
    // then, as the notifications that come without the window are.
    void SetDeferUpdates(bool defer) { m_deferUpdates = defer; }

protected:
    virtual void InitUserInterface();
    virtual void ReadDtmInformation();
    virtual ComPtr<IUnknown> GetControlUnknown() = 0;
    virtual HWND GetControlWindow() const = 0;
    // Init calls this when the control has no window yet: a container may leave the activation until its own window
    // is shown. The control activates itself in place through its client site, as that container would.
    virtual void ActivateThroughClientSite() {}

    CUIController& GetController() { return m_controller; }

private:
    struct DeferredUpdateEntry
    {
        long id;
        Variant data;
    };

    // Delivers a held-back notification once the input, the painting and the timers of the thread have had their turn.
    static constexpr UINT_PTR DeferredUpdateTimer = 0x901F;

    // The life of the control's window, which the frame may destroy and have made anew.
    enum class WindowState
    {
        Closed,
        // The children exist, and the control holds its share of the shared icons.
        Open,
        // An Init has built the user interface in it, and the control holds its share of the tooltip relay too.
        Built,
    };

    bool IsInService() const;
    bool RegisterWithDtm();
    template <class Registry>
    bool Register(const Registry& registry);
    template <class Registry>
    bool AskToRegister(const Registry& registry, IDtmActiveXControl* control);
    template <class Registry>
    void UndoRegistrationIfReleased(const Registry& registry) const;
    void UnregisterFromDtm(const ComPtr<IUnknown>& dtm) const;
    void StartEditModel();
    bool MustWait(long id) const;
    void Defer(long id, const VARIANT& data);
    void Deliver(long id, std::wstring_view text);
    void ScheduleDeferredUpdate() const;
    void RepostTakenMessage();

    void OnInitDialog();
    void CreateChildWindows();
    void OnSize();
    void UpdateSplitterPosition();
    void OnDestroy();
    static LRESULT OnEraseBackground();
    MessageResult OnToolTipGetDispInfo(NMTTDISPINFOW& info);
    void OnDeferredUpdateUI();
    void OnDeferredUpdateTimer();
    bool TakenInsideHandling();
    void DeliverOldest();
    void DeliverWithoutWindow();

    ComPtr<IUnknown> m_dtm;
    std::wstring m_invokeId;
    std::wstring m_functionCall;
    std::wstring m_uiName;
    // Inside the DTM's RegisterUI. A release from in there leaves the unregistration to the registration.
    bool m_registering = false;
    // The DTM's answer to the registration.
    bool m_registered = false;
    // Lent, and let go of by the release.
    IUIEditModel* m_editModel = nullptr;
    // The lent model once it has been initialised with the DTM. It is detached before the DTM goes.
    IUIEditModel* m_attachedModel = nullptr;

    CTextProvider m_texts;
    CTabNavigationHook m_tabNavigation;
    // Where the user left the focus inside the control.
    FocusMemory m_focus;
    CFdtSplitterWindow m_splitter;
    CNavigationArea m_navigationArea;
    CStatusArea m_statusArea;
    CIdentificationArea m_identificationArea;
    CActionArea m_actionArea;
    CToolbarArea m_toolbarArea;
    CUIController m_controller;

    WindowState m_window = WindowState::Closed;
    bool m_splitterAwaitsWidth = false;
    bool m_deferUpdates = false;
    // Inside the controller's UpdateUI.
    bool m_delivering = false;
    // A modal loop inside a handler has taken the message or the tick of a notification that waits.
    bool m_messageTaken = false;
    // What else waits on the thread goes before the next delivery, which the timer's tick makes.
    bool m_deliveryTimerSet = false;
    std::deque<DeferredUpdateEntry> m_deferredUpdates;
};

} // namespace zelvan
