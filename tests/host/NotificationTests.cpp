/*
 * Follows notifications from the DTM's Notify call to the model. Without deferral they arrive
 * inside the call. With it, a notification raised while another one or an event is being handled
 * waits for a posted message, so tests call PumpMessages() to have it delivered. RaiseEventWith()
 * puts code inside an event handler, and ReceivedIds() reduces what the model recorded to the ids
 * in order. The tests also cover merged refresh requests, failing handlers, modal loops and a
 * window that goes while something waits.
 */
#include "framework/core/api/PrivateMessages.h"
#include "tests/support/HostedUI.h"

#include <gmock/gmock.h>

namespace zelvan::test
{
namespace
{

using testing::ElementsAre;
using testing::IsEmpty;

// Stores the code as the model's next event handler and then raises an action without effect to
// trigger it. The code has therefore run by the time this returns. An empty handler is allowed and
// gives a plain event.
void RaiseEventWith(HostedUI& ui, std::function<void()> handler)
{
    ui.model.InNextEvent(std::move(handler));
    CActionEventImpl event{ACTION_NO_EFFECT};
    ui.controller.HandleEvent(event);
}

std::vector<long> ReceivedIds(const HostedUI& ui)
{
    std::vector<long> ids;
    for (const Notification& notification : ui.model.notifications)
        ids.push_back(notification.id);
    return ids;
}

TEST(Notifications, DataBecomesTextAndFailuresAreReported)
{
    HostedUI ui;
    EXPECT_EQ(ui.dtm->Notify(100, Variant{17L}.Get()), S_OK);
    // An empty VARIANT becomes an empty text, whereas VT_NULL below can't be turned into text and
    // fails.
    EXPECT_EQ(ui.dtm->Notify(120, VARIANT{}), S_OK);
    VARIANT noText{};
    noText.vt = VT_NULL;
    EXPECT_EQ(ui.dtm->Notify(130, noText), E_FAIL);
    // DTM information has to be well-formed XML. Like the VT_NULL case, it reports the failure to
    // the caller and doesn't reach the model.
    EXPECT_EQ(ui.dtm->Notify(NOTIFY_DTM_INFO, L"<broken"), E_FAIL);
    EXPECT_THAT(ui.model.notifications, ElementsAre(Notification{100, L"17"}, Notification{120, L""}));
}

TEST(Notifications, WithoutDeferralTheyArriveInsideTheHandler)
{
    HostedUI ui;
    ui.model.onNotification = [&](long id) {
        if (id == 100)
            ui.Notify(NOTIFY_VIEW_DATA_CHANGED);
    };
    RaiseEventWith(ui, [&] {
        // The model answers 100 with a second notification. Both are recorded before this call
        // returns, although an event is still being handled.
        ui.Notify(100);
        EXPECT_THAT(ReceivedIds(ui), ElementsAre(100, NOTIFY_VIEW_DATA_CHANGED));
    });
}

TEST(Notifications, DeferredOnesWaitForTheOneBeingHandledAndRefreshRequestsWaitingTogetherAreOne)
{
    HostedUI ui{{.deferUpdates = true}};
    ui.model.onNotification = [&](long id) {
        if (id != 100)
            return;
        // Raised while 100 is still being handled, so all four wait. The first refresh request
        // keeps its place, and the later reload and change requests merge into it even though 101
        // stands between them. What follows 100 is thus the change request and then 101.
        for (const long inner :
             {long{NOTIFY_VIEW_DATA_CHANGED}, 101L, long{NOTIFY_VIEW_DATA_RELOAD}, long{NOTIFY_VIEW_DATA_CHANGED}})
            ui.Notify(inner);
        EXPECT_THAT(ReceivedIds(ui), ElementsAre(100));
    };
    ui.Notify(100);
    PumpMessages();
    EXPECT_THAT(ReceivedIds(ui), ElementsAre(100, NOTIFY_VIEW_DATA_CHANGED, 101));

    // A refresh request waits even when nothing is handled, so that the ones that follow it closely are one with it.
    ui.model.notifications.clear();
    ui.Notify(NOTIFY_VIEW_DATA_RELOAD);
    ui.Notify(NOTIFY_VIEW_DATA_CHANGED);
    EXPECT_THAT(ui.model.notifications, IsEmpty());
    PumpMessages();
    // The merged request keeps the id of the one that came first, here the reload.
    EXPECT_THAT(ReceivedIds(ui), ElementsAre(NOTIFY_VIEW_DATA_RELOAD));
}

TEST(Notifications, DeferredOnesFollowTheHandlerInOrderAndAreNotOvertaken)
{
    HostedUI ui{{.deferUpdates = true}};
    RaiseEventWith(ui, [&] {
        ui.Notify(100, L"first");
        ui.Notify(101, L"second");
    });
    // No handler is running any more, but two notifications are still waiting. Delivering this one
    // at once would let it overtake them, so it joins the end of the queue.
    ui.Notify(102, L"third");
    EXPECT_THAT(ui.model.notifications, IsEmpty());

    // Neither one that is raised by a delivery nor one that fails upsets the order.
    ui.model.onNotification = [&](long id) {
        // Raised during the delivery of "first", this goes behind "third", which was already
        // waiting.
        if (id == 100)
            ui.Notify(103, L"fourth");
        // The exception costs neither this notification, which is already recorded, nor those
        // behind it.
        if (id == 101)
            throw ComError{E_FAIL};
    };
    PumpMessages();
    EXPECT_THAT(ui.model.notifications, ElementsAre(Notification{100, L"first"}, Notification{101, L"second"},
                                                    Notification{102, L"third"}, Notification{103, L"fourth"}));
    // With nothing waiting and nothing being handled, an ordinary notification arrives without
    // pumping, even with deferral on.
    ui.Notify(104);
    EXPECT_EQ(ui.model.notifications.back().id, 104);
}

TEST(Notifications, ModalLoopInsideTheHandlerLosesNoneAndComesToRest)
{
    for (const bool handlerFails : {false, true})
    {
        HostedUI ui{{.deferUpdates = true}};
        // Swallows the exception of the second round, so that the check below applies to a failed
        // handler as well.
        IgnoreFailure([&] {
            RaiseEventWith(ui, [&] {
                for (const long id : {NOTIFY_METHOD_PAGE, NOTIFY_METHOD_PAGE_CLOSED, NOTIFY_METHOD_END})
                    ui.Notify(id);
                int dispatched = 0;
                // Imitates a modal loop that dispatches the posted messages while the handler is
                // still running. Nothing may be delivered yet. Exactly three messages show that a
                // message which comes too early isn't posted again at once. That would keep the
                // loop busy up to its limit of 100.
                for (MSG message; dispatched < 100 && PeekMessageW(&message, nullptr, UM_DEFERRED_UPDATE_UI,
                                                                   UM_DEFERRED_UPDATE_UI, PM_REMOVE);
                     ++dispatched)
                    DispatchMessageW(&message);
                EXPECT_EQ(dispatched, 3);
                EXPECT_THAT(ui.model.notifications, IsEmpty());
                if (handlerFails)
                    throw ComError{E_FAIL};
            });
        });
        // The three messages were used up in the inner loop, so the end of the handler has to
        // bring about the delivery, whether it succeeded or threw.
        PumpMessages();
        EXPECT_THAT(ReceivedIds(ui), ElementsAre(NOTIFY_METHOD_PAGE, NOTIFY_METHOD_PAGE_CLOSED, NOTIFY_METHOD_END));
    }
}

// The end of a job may wait there when the window goes; it must still reach the model, which hears no more than the
// notifications' ids from then on. Whatever arrives meanwhile comes after it, and a window made anew has none of it.
TEST(Notifications, WhatWaitsWhenTheWindowGoesFollowsWithoutItInItsOrder)
{
    HostedUI ui{{.deferUpdates = true}};
    // The refresh request waits although nothing is being handled, and the other two line up
    // behind it.
    for (const long id : {NOTIFY_VIEW_DATA_CHANGED, NOTIFY_METHOD_END, NOTIFY_UPLOAD_SUCCEEDED})
        ui.Notify(id);
    // Raised while the queue is being emptied without a window, this still goes behind the upload
    // notification that was waiting before it.
    ui.model.onNotificationWithoutWindow = [&](long id) {
        if (id == NOTIFY_METHOD_END)
            ui.Notify(NOTIFY_CONSISTENCY_END);
    };
    DestroyWindow(ui.ControlWindow());
    EXPECT_THAT(ui.model.notificationsWithoutWindow, ElementsAre(NOTIFY_VIEW_DATA_CHANGED, NOTIFY_METHOD_END,
                                                                 NOTIFY_UPLOAD_SUCCEEDED, NOTIFY_CONSISTENCY_END));

    // The new window starts with an empty queue: the model gets nothing through it, and the count
    // without a window stays at four.
    ui.CreateControlWindow();
    PumpMessages();
    EXPECT_THAT(ui.model.notifications, IsEmpty());
    EXPECT_EQ(ui.model.notificationsWithoutWindow.size(), 4u);
}

TEST(Notifications, NestedEventEndsTheDispatchingState)
{
    HostedUI ui;
    RaiseEventWith(ui, [&] {
        EXPECT_TRUE(ui.controller.IsDispatchingEvent());
        // The dispatching state isn't counted by depth. The end of the inner event clears it,
        // although the outer handler is still running.
        RaiseEventWith(ui, {});
        EXPECT_FALSE(ui.controller.IsDispatchingEvent());
    });
}

TEST(Notifications, DtmInformationChangesOnlyWhatItNames)
{
    HostedUI ui;
    ui.ShowControls(L"<FdtTextControl tag='1'/>");
    const auto isReadOnly = [&] { return HasStyle(ui.Find(WC_EDITW), ES_READONLY); };

    // Makes the field read-only but doesn't mention private dialogs, so these stay enabled.
    ui.Notify(NOTIFY_DTM_INFO, L"<DTMInfo userLevel='observer'/>");
    EXPECT_TRUE(isReadOnly());
    EXPECT_TRUE(ui.controller.IsPrivateDialogEnabled());

    // An empty user level counts as not given, so the field stays read-only while the other
    // attribute takes effect.
    ui.Notify(NOTIFY_DTM_INFO, L"<DTMInfo userLevel='' isPrivateDialogEnabled='0'/>");
    EXPECT_TRUE(isReadOnly());
    EXPECT_FALSE(ui.controller.IsPrivateDialogEnabled());

    // The level is compared with regard to case: "Observer" isn't "observer", so the field can be
    // edited again.
    ui.Notify(NOTIFY_DTM_INFO, L"<DTMInfo userLevel='Observer'/>");
    EXPECT_FALSE(isReadOnly());
}

} // namespace
} // namespace zelvan::test
