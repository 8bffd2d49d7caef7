#pragma once

#include "framework/core/dtm/Dtm.h"
#include "framework/core/util/Ids.h"
#include "framework/core/util/XmlNode.h"

#include <optional>

namespace zelvan
{

class CActionEvent;
class CControlEvent;
class CUIEventBase;
class IUIController;
class IUIEditModel;

inline constexpr ViewId MethodPageViewId = 999999;

// Runs a DTM method, a dialogue in which the DTM sends pages and gets them back filled in. A page is one document that
// serves as the layout, the control data and the answer. For as long as the method runs, the rest of the user interface
// is locked.
//
// The edit model that owns the proxy offers it every notification and every event first.
//
// The page takes the events that come from its view, and no others. An edit or an activation names the view that it
// comes from, and that view decides even after the views have changed: a field commits its text when it loses the
// focus, and a page's text must never reach the device as a parameter, nor an owner's view's text be lost to a page. An
// action names no view; it comes from the page while the page is shown.
//
// The rebuilds that the owner is asked for while a method runs wait for its end, and then happen once, a new layout in
// place of a new view. The owner gets the one that waited when its own view is shown again, as if the DTM asked for it
// then.
class CMethodProxy
{
public:
    void Init(IUIController& controller, const ComPtr<IUnknown>& dtm, IUIEditModel& owner);
    void SetMethodContext(std::wstring_view context) { m_context = context; }

    // These two do nothing while a method runs. The second is for a method that the DTM has started by itself.
    void StartMethod(std::wstring_view request);
    void EnterMethodMode();
    // For a user interface that is being released: it stays locked.
    void StopMethod();
    bool IsMethodRunning() const { return m_state != State::Idle; }

    // These two answer true for what the owner must not handle. The second never throws.
    bool OnNotify(long id, std::wstring_view text);
    // Once the window has gone only the end of the method counts, and it leaves nothing to show or unlock.
    void OnNotifyWithoutWindow(long id);
    bool OnUIEvent(CUIEventBase& event);
    // For NOTIFY_VIEW_CHANGED and NOTIFY_LAYOUT_CHANGED: answers true when the rebuild waits for the end of a method.
    bool DeferRebuild(ENotification rebuild);

    // False when it shows nothing: no method runs, or the page holds no view. A page that cannot be built throws, and
    // leaves nothing to edit.
    bool ShowMethodPage(std::wstring_view page);
    // Does nothing when the page has no place for the value.
    void SetPageValue(std::wstring_view tag, std::wstring_view value);
    bool PageHasButton() const;
    void EnableOkButton(bool enable);
    void FocusView(ViewId viewId);

private:
    enum class State
    {
        Idle,
        Method,
        PageMode,
    };

    void Enter(State state);
    bool IsEnd(long id) const;
    void Leave();
    void LockAreas(bool lock);
    void SetUserLevel(std::wstring_view userLevel);
    void SetPageUserLevel(std::optional<std::wstring_view> userLevel);
    void OnDtmInfo(std::wstring_view xml);
    void LoadPage();
    bool ComesFromPage(const CUIEventBase& event) const;
    bool OnEdit(CControlEvent& event, const std::optional<std::wstring>& value);
    bool OnAction(const CActionEvent& event);

    IUIController* m_controller = nullptr;
    IUIEditModel* m_owner = nullptr;
    DtmMethodCall m_methodCall;
    std::wstring m_context;
    State m_state = State::Idle;
    XmlNode m_page;
    // The user level that the dialogue needs just now; nothing before its first page, and while a page shows no view.
    std::optional<std::wstring_view> m_pageUserLevel;
    ViewId m_savedViewId = 0;
    std::wstring m_savedUserLevel;
    std::optional<ENotification> m_deferredRebuild;
};

} // namespace zelvan
