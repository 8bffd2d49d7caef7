/*
 * Turns what reaches an edit model into entries that a test can compare. OnEvent lets the base
 * class deal with an event first and only then runs the test's hooks, so a hook sees the entries
 * made so far. The set handlers share RecordEdit, which stores the edit and then applies the
 * rejection, if there is one. The PrintTo overloads give failed comparisons readable text.
 */
#include "tests/support/RecordingEditModel.h"

#include "framework/core/events/SetEvents.h"
#include "framework/core/events/ViewEvents.h"

#include <gtest/gtest.h>

namespace zelvan::test
{
namespace
{

// The callback is a copy, since it may replace itself.
template <class Callback, class... Arguments>
void Run(Callback callback, Arguments&... arguments)
{
    // An unset std::function tests false; calling it would throw std::bad_function_call.
    if (callback)
        callback(arguments...);
}

} // namespace

void PrintTo(const Edit& edit, std::ostream* out)
{
    *out << "event " << edit.type << ": " << testing::PrintToString(edit.tag) << " = "
         << testing::PrintToString(edit.value) << (edit.valid ? "" : " (invalid)");
}

void PrintTo(const Action& action, std::ostream* out)
{
    *out << "action " << action.id << ' ' << testing::PrintToString(action.parameter) << " in state " << action.state;
}

void PrintTo(const Notification& notification, std::ostream* out)
{
    *out << "notification " << notification.id << ' ' << testing::PrintToString(notification.text);
}

void RecordingEditModel::Start()
{
    ++starts;
    Run(onStart);
}

void RecordingEditModel::DetachDtm()
{
    ++detachments;
    Run(onDetach);
    // The base class detaches last, so onDetach still runs against a model that has not detached.
    CEditModelBase::DetachDtm();
}

void RecordingEditModel::UpdateUI(long id, std::wstring_view text)
{
    notifications.push_back({id, std::wstring{text}});
    Run(onNotification, id);
}

void RecordingEditModel::UpdateUIWithoutWindow(long id)
{
    notificationsWithoutWindow.push_back(id);
    Run(onNotificationWithoutWindow, id);
}

bool RecordingEditModel::OnEvent(CUIEventBase& event)
{
    const bool handled = CEditModelBase::OnEvent(event);
    // The member is emptied before the action runs. An action may therefore call InNextEvent again
    // for the following event, and an event raised from inside it does not run it a second time.
    Run(std::exchange(m_inNextEvent, {}));
    Run(onEvent, event);
    return handled;
}

bool RecordingEditModel::OnAction(CActionEvent& event)
{
    actions.push_back({event.GetActionId(), event.GetParameter(), event.GetCheckState()});
    return true;
}

bool RecordingEditModel::OnViewActivated(CViewActivatedEvent& event)
{
    activatedViews.push_back(event.GetViewId());
    return true;
}

bool RecordingEditModel::OnViewRequest(CViewRequestEvent& event)
{
    requestedViews.push_back(event.GetViewId());
    return true;
}

bool RecordingEditModel::OnBitEnumSet(CBitEnumSetEvent& event)
{
    return RecordEdit(event, std::to_wstring(event.GetValue()), event.IsValid());
}

bool RecordingEditModel::OnComboBoxSet(CComboBoxSetEvent& event)
{
    return RecordEdit(event, event.GetChoice().GetTag());
}

bool RecordingEditModel::OnTextDataSet(CTextDataSetEvent& event)
{
    return RecordEdit(event, event.GetText(), event.IsValid());
}

bool RecordingEditModel::OnGenericSet(CGenericSetEvent& event)
{
    return RecordEdit(event, event.GetValue(), event.IsValid());
}

bool RecordingEditModel::OnOptionSet(COptionSetEvent& event)
{
    return RecordEdit(event, event.GetOption().GetTag());
}

bool RecordingEditModel::RecordEdit(CControlEvent& event, std::wstring value, bool valid)
{
    // The edit is stored before the rejection, so a rejected edit is listed too and still counts
    // as handled.
    edits.push_back({event.GetType(), event.GetTag(), std::move(value), valid});
    editSources.push_back({event.GetViewId(), event.GetControlId(), event.GetTag()});
    if (rejection)
        event.SetError(*rejection);
    return true;
}

} // namespace zelvan::test
