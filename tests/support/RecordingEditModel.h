#pragma once

#include "framework/core/events/ActionEvent.h"
#include "framework/core/host/EditModelBase.h"

#include <functional>
#include <ostream>
#include <vector>

namespace zelvan::test
{

// A set event. The value is the text, the bits in decimal, or the tag of the choice.
struct Edit
{
    EUIEventType type;
    std::wstring tag;
    std::wstring value;
    bool valid = true;

    bool operator==(const Edit&) const = default;
};

struct Action
{
    int id;
    std::wstring parameter;
    EActionState state = eActionPush;

    bool operator==(const Action&) const = default;
};

struct Notification
{
    long id;
    std::wstring text;

    bool operator==(const Notification&) const = default;
};

void PrintTo(const Edit& edit, std::ostream* out);
void PrintTo(const Action& action, std::ostream* out);
void PrintTo(const Notification& notification, std::ostream* out);

// An edit model that writes down what reaches it, and handles every event.
class RecordingEditModel : public CEditModelBase
{
public:
    // Oldest first.
    std::vector<Edit> edits;
    std::vector<EventSource> editSources;
    std::vector<Action> actions;
    std::vector<ViewId> requestedViews;
    std::vector<ViewId> activatedViews;
    std::vector<ViewId> changedViewStates;
    std::vector<std::pair<ViewId, HelpContextId>> helpRequests;
    std::vector<Notification> notifications;
    std::vector<long> notificationsWithoutWindow;
    int starts = 0;
    int detachments = 0;

    // Every edit is rejected with this text.
    std::optional<std::wstring> rejection;
    // Views learn of a change with the controller's RefreshEnableStates.
    bool editable = true;
    bool closable = true;

    // Each runs inside the call, after it is recorded.
    std::function<void()> onStart;
    std::function<void()> onDetach;
    std::function<void(CUIEventBase&)> onEvent;
    std::function<void(long id)> onNotification;
    std::function<void(long id)> onNotificationWithoutWindow;
    // Runs inside the next event only.
    void InNextEvent(std::function<void()> action) { m_inNextEvent = std::move(action); }

    void Start() override;
    void DetachDtm() override;
    void UpdateUI(long id, std::wstring_view text) override;
    void UpdateUIWithoutWindow(long id) override;
    bool OnEvent(CUIEventBase& event) override;
    void OnHelp(ViewId viewId, HelpContextId id) override { helpRequests.emplace_back(viewId, id); }
    void OnViewStateChanged(ViewId viewId) override { changedViewStates.push_back(viewId); }
    bool IsEditable() const override { return editable && CEditModelBase::IsEditable(); }
    bool CanClose() override { return closable; }

    bool OnAction(CActionEvent& event) override;
    bool OnViewActivated(CViewActivatedEvent& event) override;
    bool OnViewRequest(CViewRequestEvent& event) override;
    bool OnBitEnumSet(CBitEnumSetEvent& event) override;
    bool OnComboBoxSet(CComboBoxSetEvent& event) override;
    bool OnTextDataSet(CTextDataSetEvent& event) override;
    bool OnGenericSet(CGenericSetEvent& event) override;
    bool OnOptionSet(COptionSetEvent& event) override;

private:
    bool RecordEdit(CControlEvent& event, std::wstring value, bool valid = true);

    std::function<void()> m_inNextEvent;
};

} // namespace zelvan::test
