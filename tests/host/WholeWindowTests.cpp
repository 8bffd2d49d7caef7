/*
 * Works the whole window as a user would, with keys, typing and selections in the tree, and checks
 * focus, visible text, tree images and what the model recorded. Most tests start from
 * ShowTorquePage(), which loads a layout of one group with two pages and selects the first page.
 * The Teardown tests close the control or rebuild its views from within handlers and DTM calls, so
 * that the calling code returns to windows that no longer exist. Window counts and the DTM's
 * reference count show whether anything is left behind.
 */
#include "framework/core/services/SharedIcons.h"
#include "tests/support/HostedUI.h"

#include <gmock/gmock.h>

namespace zelvan::test
{
namespace
{

using testing::ElementsAre;
using testing::IsEmpty;

// A group "Settings" (view 1) with the pages "Torque" (2) and "Position" (3).
const std::wstring Layout =
    LayoutXml(EntryXml(1, L"Settings", EntryXml(2, L"Torque") + EntryXml(3, L"Position")),
              ViewXml(1) + ViewXml(2, L"<FdtTextControl controlId='70' tag='7' label='Closing torque'/>") +
                  ViewXml(3, L"<FdtTextControl tag='8' label='End position'/>"));

// Pumps the queue so that the selection has taken full effect, then forgets the activations so
// far. Tests that check activated views thus count from the shown page.
void ShowTorquePage(HostedUI& ui)
{
    ui.LoadLayout(Layout);
    ui.NavigationArea().SelectView(2);
    PumpMessages();
    ui.model.activatedViews.clear();
}

// The mask limits the query to the image index. The index means little by itself, so tests compare
// it with that of another item.
int TreeImageOf(const HostedUI& ui, ViewId viewId)
{
    TVITEMW item{.mask = TVIF_IMAGE, .hItem = ui.NavigationArea().GetItemOfView(viewId)};
    TreeView_GetItem(ui.Tree(), &item);
    return item.iImage;
}

// Looks at the vertical position alone, within the client area of the direct parent. A field that
// is partly cut off at the top or bottom doesn't count as visible.
bool IsScrolledIntoView(HWND field)
{
    const RECT bounds = Bounds(field);
    return bounds.top >= 0 && bounds.bottom <= ClientRect(GetParent(field)).bottom;
}

// Adds up the thread's top-level windows and the windows inside them, so a leftover child is
// noticed as well as a leftover popup.
size_t CountWindowsOfThread()
{
    size_t count = 0;
    // Captures nothing, as a Windows callback has to be a plain function. The total travels
    // through the LPARAM.
    const WNDENUMPROC add = [](HWND window, LPARAM total) WINAPI -> BOOL {
        *reinterpret_cast<size_t*>(total) += 1 + FindWindows(window).size();
        return TRUE;
    };
    EnumThreadWindows(GetCurrentThreadId(), add, reinterpret_cast<LPARAM>(&count));
    return count;
}

TEST(WholeWindow, LayoutBecomesTreeAndViewsAndSelectionSwitchesThem)
{
    HostedUI ui{{.init = false}};
    // The layout is loaded during Init(), which shows the group's view 1. Together with the two
    // key presses below this gives the activations 1, 2, 3.
    ui.model.onStart = [&] { ui.controller.LoadLayout(Layout); };
    ui.Init();
    PumpMessages();
    EXPECT_EQ(TreeView_GetCount(ui.Tree()), 3u);
    EXPECT_EQ(GetFocus(), ui.Tree());

    // The Down key moves between visible items, so the pages must be unfolded to be reached one
    // after the other.
    ui.NavigationArea().ExpandAll();
    PressKey(VK_DOWN);
    EXPECT_TRUE(FindText(ui.ControlWindow(), L"Closing torque"));
    PressKey(VK_DOWN);
    EXPECT_FALSE(FindText(ui.ControlWindow(), L"Closing torque"));
    EXPECT_TRUE(FindText(ui.ControlWindow(), L"End position"));
    EXPECT_THAT(ui.model.activatedViews, ElementsAre(1, 2, 3));
}

TEST(WholeWindow, TypingAndEnterRaiseOneEvent)
{
    HostedUI ui;
    ShowTorquePage(ui);
    ui.Apply(L"<ControlData tag='7' value='40'/>");
    EXPECT_EQ(GetText(ui.Find(WC_EDITW)), L"40");

    ReplaceText(ui.Find(WC_EDITW), L"50");
    EXPECT_THAT(ui.model.edits, IsEmpty());
    PressKey(VK_RETURN);
    // Stops the test on failure, because the lines below read the first element.
    ASSERT_THAT(ui.model.edits, ElementsAre(Edit{eTextDataSet, L"7", L"50"}));
    EXPECT_EQ(ui.model.editSources[0].viewId, 2);
    EXPECT_EQ(ui.model.editSources[0].controlId, 70u);
    // Leaving the field would commit a changed text. Enter has already done so, and no second edit
    // may follow.
    SetFocus(ui.Tree());
    EXPECT_EQ(ui.model.edits.size(), 1u);
}

TEST(WholeWindow, RejectedEditShowsAsAnErrorUpToTheTree)
{
    HostedUI ui;
    ShowTorquePage(ui);
    ui.NavigationArea().SetStateMode(ENavigationStateMode::FromViews);
    // Page 3 isn't touched by the edit, so its image serves as the normal one for the comparisons
    // below.
    const int normal = TreeImageOf(ui, 3);

    ui.model.rejection = L"Too high";
    ReplaceText(ui.Find(WC_EDITW), L"500");
    PressKey(VK_RETURN);
    const auto showsErrorIcon = [](HWND part) {
        // The icon is shared, so comparing handles is enough to recognise it.
        return Send(part, STM_GETICON) == reinterpret_cast<LRESULT>(CSharedIcons::GetIcon(ICON_ERROR));
    };
    EXPECT_TRUE(std::ranges::any_of(FindWindows(ui.ViewWindow(), WC_STATICW), showsErrorIcon));
    EXPECT_EQ(ui.NavigationArea().GetMaxViewState(), EViewState::Error);
    EXPECT_NE(TreeImageOf(ui, 2), normal);
    // The group takes over the error of its page, while the model is told of the change for view 2
    // alone.
    EXPECT_EQ(TreeImageOf(ui, 1), TreeImageOf(ui, 2));
    EXPECT_EQ(TreeImageOf(ui, 3), normal);
    EXPECT_THAT(ui.model.changedViewStates, ElementsAre(2));

    // New data for the field clears the error, and the group's image goes back to normal as well.
    ui.Apply(L"<ControlData tag='7' value='40'/>");
    EXPECT_EQ(TreeImageOf(ui, 1), normal);
}

TEST(WholeWindow, TabRunsThroughTreeViewAndActionsAndScrollsFieldsIntoView)
{
    // A window this low can't show eight fields at once, which the assertion below makes sure of
    // before scrolling is tested.
    HostedUI ui{{.size = {700, 320}}};
    std::wstring controls;
    for (int count = 0; count < 8; ++count)
        controls += L"<FdtTextControl/>";
    ui.ShowControls(controls);
    ui.ActionArea().AddActionDefaultSize(ACTION_CLOSE, L"Close", EActionAlignment::Right);
    const std::vector<HWND> fields = FindWindows(ui.ViewWindow(), WC_EDITW);
    ASSERT_FALSE(IsScrolledIntoView(fields.back()));

    // The round begins and ends with the tree: tree, eight fields, button, tree. These are 11
    // entries and therefore 10 key presses in each direction.
    std::vector<HWND> round{ui.Tree()};
    round.insert(round.end(), fields.begin(), fields.end());
    round.push_back(FindText(ui.ControlWindow(), L"Close"));
    round.push_back(ui.Tree());
    for (const BYTE modifier : {0, VK_SHIFT})
    {
        // Starts at 1 because the first entry already has the focus.
        for (size_t stop = 1; stop < round.size(); ++stop)
        {
            PressKey(VK_TAB, modifier);
            ASSERT_EQ(GetFocus(), round[stop]) << "stop " << stop << (modifier ? " backwards" : "");
            EXPECT_TRUE(IsScrolledIntoView(round[stop])) << "stop " << stop;
        }
        // Turns the same round around for the pass with Shift, which again starts at the tree.
        std::ranges::reverse(round);
    }

    ui.controller.HideNavigation(true);
    // Without the tree, Tab leads from the last action straight to the first field.
    SetFocus(FindText(ui.ControlWindow(), L"Close"));
    PressKey(VK_TAB);
    EXPECT_EQ(GetFocus(), fields.front());
}

TEST(WholeWindow, TwoControlsKeepToThemselvesAndOneOutlivesTheOther)
{
    HostedUI first;
    HostedUI second;
    ShowTorquePage(first);
    ShowTorquePage(second);
    first.dtm->Notify(100);
    EXPECT_THAT(second.model.notifications, IsEmpty());
    ReplaceText(second.Find(WC_EDITW), L"1");
    // Leaving the field commits the "1" to the second model. The focus goes to the tree of the
    // same control and not to the other one's.
    PressKey(VK_TAB);
    EXPECT_EQ(GetFocus(), second.Tree());
    EXPECT_THAT(first.model.edits, IsEmpty());

    // The remaining control must still handle keys after the first one is gone.
    first.Close();
    PressKey(VK_TAB);
    EXPECT_EQ(GetFocus(), second.Find(WC_EDITW));
    EXPECT_THAT(second.model.edits, ElementsAre(Edit{eTextDataSet, L"7", L"1"}));
}

TEST(WholeWindow, ShutdownLeavesNoWindowAndNoReference)
{
    HostedUI ui{{.init = false}};
    // The hosted UI comes with a control window even without Init(). It is removed first, so that
    // the count covers just the surroundings of the control.
    ui.control->DestroyHwnd();
    const size_t windowsBefore = CountWindowsOfThread();

    ui.CreateControlWindow();
    ui.Init();
    ShowTorquePage(ui);
    ui.Close();
    EXPECT_EQ(CountWindowsOfThread(), windowsBefore);
    EXPECT_EQ(ui.dtm->References(), 1u);
}

TEST(WholeWindow, WindowCanBeDestroyedAndCreatedAgain)
{
    HostedUI ui{{.deferUpdates = true}};
    ShowTorquePage(ui);
    ui.controller.HideNavigation(true);
    // The window is destroyed from inside the event that ShowView(3) raises, with notification 100
    // still waiting.
    ui.model.InNextEvent([&] {
        ui.Notify(100);
        ui.control->DestroyHwnd();
    });
    ui.controller.ShowView(3);
    // Without a window the DTM's notification still succeeds, whereas Init() fails.
    EXPECT_EQ(ui.Notify(101), S_OK);
    EXPECT_EQ(ui.Init().result, E_FAIL);

    ui.CreateControlWindow();
    EXPECT_EQ(ui.Init(), Yes);
    ShowTorquePage(ui);
    // The new window shows the tree, although navigation was hidden in the old one.
    EXPECT_TRUE(IsWindowVisible(ui.Tree()));
    PressKey(VK_TAB);
    EXPECT_EQ(GetFocus(), ui.Find(WC_EDITW));
    ui.Notify(102);
    // Neither 100 nor 101 is delivered to the new window.
    EXPECT_THAT(ui.model.notifications, ElementsAre(Notification{102}));
}

TEST(Teardown, RebuildCommitsTheFocusedFieldOnceAndShowsOnlyItsPage)
{
    HostedUI ui;
    ShowTorquePage(ui);
    ReplaceText(ui.Find(WC_EDITW), L"50");
    // The rebuild destroys the field that holds uncommitted text, so it has to commit the "50"
    // first, and just once. The selected page 2 is activated again without a detour through the
    // group's view 1.
    ui.LoadLayout(Layout);
    EXPECT_THAT(ui.model.edits, ElementsAre(Edit{eTextDataSet, L"7", L"50"}));
    EXPECT_THAT(ui.model.activatedViews, ElementsAre(2));
    EXPECT_TRUE(FindText(ui.ControlWindow(), L"Closing torque"));
}

TEST(Teardown, AnyHandlerMayRebuildTheViewsOrCloseTheControl)
{
    // Each of these makes the changed field raise its edit, and each by a different path through
    // the code.
    const std::pair<const char*, std::function<void(HostedUI&)>> gestures[] = {
        {"Enter", [](HostedUI&) { PressKey(VK_RETURN); }},
        {"Tab", [](HostedUI&) { PressKey(VK_TAB); }},
        {"selection", [](HostedUI& ui) { TreeView_SelectItem(ui.Tree(), ui.NavigationArea().GetItemOfView(3)); }},
        {"rebuild", [](HostedUI& ui) { ui.controller.LoadLayout(Layout); }},
        {"button", [](HostedUI& ui) { Click(FindText(ui.ControlWindow(), L"Close")); }},
    };
    for (const auto& [name, gesture] : gestures)
    {
        for (const bool closes : {false, true})
        {
            SCOPED_TRACE(std::string{name} + (closes ? " closes" : " rebuilds"));
            HostedUI ui;
            ShowTorquePage(ui);
            ui.ActionArea().AddActionDefaultSize(ACTION_CLOSE, L"Close", EActionAlignment::Right);
            ReplaceText(ui.Find(WC_EDITW), L"50");
            const HWND oldView = ui.ViewWindow();
            // Gives the field something to display after the handler returns, at a moment when its
            // window may already be gone.
            ui.model.rejection = L"The control shows this afterwards";
            // Runs inside the event that the gesture raises. For "rebuild" this means one
            // LoadLayout() within another.
            ui.model.InNextEvent([&] { closes ? ui.Close() : ui.controller.LoadLayout(Layout); });

            gesture(ui);
            PumpMessages();
            EXPECT_FALSE(IsWindow(oldView));
            if (closes)
                EXPECT_EQ(ui.dtm->References(), 1u);
            else
                EXPECT_TRUE(IsWindowVisible(ui.ViewWindow()));
        }
    }
}

TEST(Teardown, FrameMayCloseTheControlInsideAnyDtmCallOfInit)
{
    // Closes the control at the first DTM call of Init(), then in a fresh UI at the second, and so
    // on. Once the number exceeds the calls that Init() makes, the control survives and the loop
    // ends.
    for (size_t call = 1;; ++call)
    {
        HostedUI ui{{.init = false}};
        ui.model.onStart = [&model = ui.model, &controller = ui.controller] {
            // Asks the DTM and is thus one of the calls that may close the control. The controller
            // calls after it then run on a closed UI and have to cope with that.
            model.LookupText(L"KEY");
            controller.LoadLayout(Layout);
            controller.HideToolbar(true);
            controller.HideActionArea(true);
        };
        ui.dtm->AtCall(call, [&] { ui.Close(); });
        // Being closed on the way isn't an error: Init() reports S_OK in that case too.
        EXPECT_EQ(ui.Init().result, S_OK) << "call " << call;
        if (ui.control)
        {
            // Ensures that at least four calls were really tried, so the test can't pass by ending
            // early.
            EXPECT_GT(call, 4u);
            return;
        }
        PumpMessages();
        EXPECT_THAT(FindWindows(ui.frame.Hwnd()), IsEmpty());
        // The UI must be unregistered exactly once, no matter how far Init() had come.
        EXPECT_THAT(ui.dtm->Log({"UnregisterUI"}), ElementsAre(L"UnregisterUI(invoke-1, true)")) << "call " << call;
        EXPECT_EQ(ui.dtm->References(), 1u) << "call " << call;
    }
}

} // namespace
} // namespace zelvan::test
