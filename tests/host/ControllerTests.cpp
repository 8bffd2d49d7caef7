/*
 * Puts a CUIController into a hosted window and checks in which order views, dialogs and the model
 * hear of things. JournalView and JournalDialog write lines into one shared Journal, and a test
 * can tie a reaction to a line, so that its code runs in the middle of the controller's work and
 * calls back into it. The fixture registers view "a" under id 1 and view "b" under id 2 before
 * each test body starts. Tests call Take() to drop the lines of their setup and then compare the
 * rest as a whole.
 */
#include "framework/core/api/Resources.h"
#include "framework/core/views/ApplicationViewBase.h"
#include "tests/support/HostedUI.h"

#include <gmock/gmock.h>

namespace zelvan::test
{
namespace
{

using testing::ElementsAre;
using testing::IsEmpty;

// What views and dialogs were told, in order. A reaction runs once, when its line is written.
struct Journal
{
    std::vector<std::string> lines;
    std::map<std::string, std::function<void()>> reactions;

    // The line is stored before its reaction runs, so whatever the reaction causes to be written
    // follows it.
    void Write(const std::string& line)
    {
        lines.push_back(line);
        // extract() takes the entry out of the map before the call. A reaction that leads to the
        // same line again therefore doesn't recurse, and it may register new reactions, while the
        // node handle keeps the running function alive.
        if (auto reaction = reactions.extract(line))
            reaction.mapped()();
    }
    // Leaves the journal empty and the pending reactions in place, so the next comparison covers
    // just what comes after.
    std::vector<std::string> Take() { return std::exchange(lines, {}); }
};

class JournalView : public CApplicationViewBase
{
public:
    JournalView(Journal& journal, std::string name)
        : CApplicationViewBase{IDD_GENERIC_VIEW}, m_journal{journal}, m_name{std::move(name)}
    {
    }
    // Marks the end of the object, which can come later than the end of its window.
    ~JournalView() override { m_journal.Write(m_name + " deleted"); }

    void Activate() override
    {
        // The base class goes first, so a reaction tied to the line, even one that throws, finds
        // its part already done. Deactivate keeps the same order.
        CApplicationViewBase::Activate();
        m_journal.Write(m_name + " activated");
    }
    void Deactivate() override
    {
        CApplicationViewBase::Deactivate();
        m_journal.Write(m_name + " deactivated");
    }
    void UpdateUI(long, std::wstring_view) override { m_journal.Write(m_name + " notified"); }
    void UpdateEnableStates() override { m_journal.Write(m_name + " enabled"); }

private:
    Journal& m_journal;
    std::string m_name;
};

// Reports itself open at any time, whether or not Show() was called, and writes down its closing,
// its notifications and its deletion.
class JournalDialog : public ICustomDialog, public Window
{
public:
    explicit JournalDialog(Journal& journal) : m_journal{journal} {}
    ~JournalDialog() override { m_journal.Write("dialog deleted"); }

    HWND GetWindow() const override { return Hwnd(); }
    bool IsOpen() const override { return true; }
    void Show() override {}
    void Close() override { m_journal.Write("dialog closed"); }
    void UpdateUI(long, std::wstring_view) override { m_journal.Write("dialog notified"); }
    void AttachView(IApplicationView&) override {}
    void Reparent(HWND) override {}

private:
    Journal& m_journal;
};

class Controller : public testing::Test
{
protected:
    // Creates the window under the controller's view pane, then hands the view over. The returned
    // handle is a plain value that tests can still check after the view is gone.
    HWND AddView(ViewId id, std::string name)
    {
        auto view = std::make_unique<JournalView>(journal, std::move(name));
        view->Create(controller.GetViewParentWindow());
        // Read before the registration, because the local pointer is empty once the controller
        // owns the view.
        const HWND window = view->Hwnd();
        EXPECT_TRUE(controller.RegisterView(id, std::move(view)));
        return window;
    }

    // Registers under the fixed id 1, so a second call while the first dialog is registered fails
    // the expectation.
    HWND AddDialog()
    {
        auto dialog = std::make_unique<JournalDialog>(journal);
        dialog->CreateHwnd({.parent = ui.frame.Hwnd()});
        const HWND window = dialog->Hwnd();
        EXPECT_TRUE(controller.RegisterCustomDialog(1, std::move(dialog)));
        return window;
    }

    // The order of the members matters. The journal is destroyed after the UI, since views and
    // dialogs still write to it as they go, and the two handles come last because AddView needs
    // the journal and the controller.
    Journal journal;
    HostedUI ui;
    CUIController& controller = ui.controller;
    const HWND a = AddView(1, "a");
    const HWND b = AddView(2, "b");
};

// The second request for view 2 isn't ignored: "b" is deactivated and activated again, and the
// model hears of view 2 twice.
TEST_F(Controller, ShowViewSwapsThePaneAndRaisesTheActivation)
{
    for (const ViewId id : {1, 2, 2})
        controller.ShowView(id);
    EXPECT_THAT(journal.lines,
                ElementsAre("a activated", "a deactivated", "b activated", "b deactivated", "b activated"));
    EXPECT_THAT(ui.model.activatedViews, ElementsAre(1, 2, 2));
    EXPECT_FALSE(IsWindowVisible(a));
    EXPECT_TRUE(IsWindowVisible(b));
    EXPECT_EQ(Bounds(b).right, ClientRect(controller.GetViewParentWindow()).right);
}

TEST_F(Controller, UnknownViewIsRequestedFromTheModelOutsideADispatch)
{
    // The first request for view 9 reaches the model, which supplies nothing, so view 1 stays
    // current and visible. The second time the model registers the view during the request, and
    // the same ShowView call goes on to activate it. Hence two requests for 9 but one activation.
    controller.ShowView(1);
    controller.ShowView(9);
    EXPECT_EQ(controller.GetCurrentViewId(), 1);
    EXPECT_TRUE(IsWindowVisible(a));

    ui.model.InNextEvent([&] {
        EXPECT_FALSE(controller.IsDispatchingEvent());
        AddView(9, "late");
    });
    controller.ShowView(9);
    EXPECT_THAT(ui.model.requestedViews, ElementsAre(9, 9));
    EXPECT_THAT(ui.model.activatedViews, ElementsAre(1, 9));
}

TEST_F(Controller, ShowViewCopesWithWhatHappensWhileTheOldViewIsLeft)
{
    const HWND c = AddView(3, "c");
    controller.ShowView(1);
    HWND replacement = nullptr;
    // Runs in the middle of ShowView(2), before view 2 is shown. It replaces the object behind id
    // 2 and asks for view 3, yet the outer call wins and shows the new object. A pointer to view 2
    // looked up before the deactivation would be stale here.
    journal.reactions["a deactivated"] = [&] {
        controller.DestroyViewById(2);
        replacement = AddView(2, "new b");
        controller.ShowView(3);
    };
    controller.ShowView(2);
    EXPECT_TRUE(IsWindowVisible(replacement));
    EXPECT_TRUE(controller.GetView(2)->IsActive());
    EXPECT_FALSE(IsWindowVisible(c));
    EXPECT_FALSE(controller.GetView(3)->IsActive());

    // Here the whole control closes while a view is being left, so ShowView comes back to a UI
    // that no longer has windows.
    journal.reactions["new b deactivated"] = [&] { ui.Close(); };
    controller.ShowView(1);
    EXPECT_THAT(FindWindows(ui.frame.Hwnd()), IsEmpty());
}

TEST_F(Controller, TakenIdLeavesTheObjectWithTheCaller)
{
    // The pointer has the interface type on purpose. A unique_ptr to JournalView would be
    // converted into a temporary and be empty afterwards, even if the registration is refused.
    // With the exact type, std::move is a mere cast, and the pointer stays filled unless the
    // controller really takes the object.
    std::unique_ptr<IApplicationView> view = std::make_unique<JournalView>(journal, "second");
    EXPECT_FALSE(controller.RegisterView(1, std::move(view)));
    EXPECT_NE(view, nullptr);
    EXPECT_EQ(controller.GetView(1)->GetWindow(), a);

    const HWND first = AddDialog();
    std::unique_ptr<ICustomDialog> dialog = std::make_unique<JournalDialog>(journal);
    EXPECT_FALSE(controller.RegisterCustomDialog(1, std::move(dialog)));
    EXPECT_NE(dialog, nullptr);
    EXPECT_EQ(controller.GetCustomDialog(1)->GetWindow(), first);
}

TEST_F(Controller, DestroyedViewLosesItsWindowAtOnceAndLivesUntilTheCallReturns)
{
    controller.ShowView(1);
    journal.Take();
    // The view destroys itself from within its own notification. Its window and its id go at once,
    // but the object has to last until the call returns, which is why "a deleted" comes after
    // "handler ends".
    journal.reactions["a notified"] = [&] {
        controller.DestroyViewById(1);
        EXPECT_FALSE(IsWindow(a));
        EXPECT_EQ(controller.GetView(1), nullptr);
        journal.Write("handler ends");
    };
    ui.Notify(100);
    // Id 1 is still the current one but has no view, so this second notification adds no line.
    ui.Notify(100);
    EXPECT_EQ(controller.GetCurrentViewId(), 1);
    controller.DestroyAllViews();
    EXPECT_THAT(journal.lines, ElementsAre("a notified", "handler ends", "a deleted", "b deleted"));
}

TEST_F(Controller, NotificationsGoToModelThenViewsThenDialogs)
{
    AddView(3, "c");
    AddDialog();
    ui.model.onNotification = [&](long) { journal.Write("model notified"); };
    controller.ShowView(2);
    journal.Take();

    // While updating all views is off, just the shown view "b" is told, between the model and the
    // dialog.
    ui.Notify(100);
    EXPECT_THAT(journal.Take(), ElementsAre("model notified", "b notified", "dialog notified"));

    controller.SetUpdateAllViews(true);
    // "a" removes view 2 while the round is under way. "b" is then skipped, "c" and the dialog are
    // still told, and "b" is deleted at the end of the round.
    journal.reactions["a notified"] = [&] { controller.DestroyViewById(2); };
    ui.Notify(100);
    EXPECT_THAT(journal.Take(),
                ElementsAre("model notified", "a notified", "c notified", "dialog notified", "b deleted"));

    // An exception from a view ends the round, so "c" and the dialog hear nothing, and its code
    // becomes the result of the notification.
    journal.reactions["a notified"] = [] { throw ComError{E_FAIL}; };
    EXPECT_EQ(ui.Notify(100), E_FAIL);
    EXPECT_THAT(journal.Take(), ElementsAre("model notified", "a notified"));
}

TEST_F(Controller, OnlyAChangeOfUserLevelRefreshesTheViewsAndDoesSoFirst)
{
    ui.model.onNotification = [&](long) { journal.Write("model notified"); };
    // The first pass changes the user level and refreshes both views before the model is told. The
    // second repeats the level, so the model alone hears of it.
    for (int twice = 0; twice < 2; ++twice)
        ui.Notify(NOTIFY_DTM_INFO, L"<DTMInfo userLevel='operator'/>");
    EXPECT_THAT(journal.Take(), ElementsAre("a enabled", "b enabled", "model notified", "model notified"));
}

TEST_F(Controller, ShutdownDestroysEverythingDespiteFailures)
{
    const HWND dialog = AddDialog();
    controller.ShowView(1);
    journal.Take();
    // Both the closing of the dialog and the deactivation of the shown view throw. The shutdown
    // must go on regardless and delete the dialog and both views.
    journal.reactions["dialog closed"] = journal.reactions["a deactivated"] = [] { throw ComError{E_FAIL}; };

    ui.control->DestroyHwnd();
    EXPECT_THAT(journal.lines,
                ElementsAre("dialog closed", "a deactivated", "dialog deleted", "a deleted", "b deleted"));
    EXPECT_FALSE(IsWindow(dialog));
    EXPECT_EQ(controller.GetActionArea(), nullptr);
    EXPECT_EQ(controller.GetViewParentWindow(), nullptr);
}

TEST_F(Controller, AfterTheReleaseNothingReachesTheModel)
{
    controller.ShowHelp(1, 55);
    controller.HideNavigation(true);
    ui.model.editable = false;
    // From here on the model is left out. Help for view 2 isn't requested, navigation stays hidden
    // despite the later call, and IsEditable() answers true although the model says false.
    ui.PrepareToRelease();

    CActionEventImpl event{ACTION_CLOSE};
    EXPECT_FALSE(controller.HandleEvent(event));
    controller.ShowHelp(2, 66);
    controller.HideNavigation(false);
    EXPECT_THAT(ui.model.helpRequests, ElementsAre(std::pair<ViewId, HelpContextId>{1, 55}));
    EXPECT_TRUE(controller.IsNavigationHidden());
    EXPECT_TRUE(controller.IsEditable());
}

} // namespace
} // namespace zelvan::test
