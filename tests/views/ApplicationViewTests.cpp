/*
 * Drives application views with real windows through the hosted user interface. Most tests show
 * controls from XML, apply a set of values and compare the log of the probes, which records
 * updates and releases in order. Several run a hook in the middle of an update or a removal,
 * because the view or its controls may disappear at that moment. The others cover the state of a
 * view, scrolling, focus, tooltips and help requests.
 */
#include "framework/core/api/Resources.h"
#include "framework/core/services/TabNavigationHook.h"
#include "framework/core/services/ToolTipManager.h"
#include "framework/core/views/ApplicationViewBase.h"
#include "framework/core/views/LayoutManagers.h"
#include "tests/views/ProbeControl.h"

namespace zelvan::test
{
namespace
{

using testing::ElementsAre;
using testing::IsEmpty;

constexpr auto TwoProbes = L"<Probe controlId='1' tag='a'/><Probe controlId='2' tag='b'/>";
constexpr auto OldValues = L"<ControlData tag='a' value='old'/><ControlData tag='b' value='old'/>";

// The tooltip window that has a tool for the window, or null.
HWND FindToolTipOf(HWND tool)
{
    // The tool is identified by its own handle as the id, together with its parent window; both
    // must match what was registered. The V2 size is also accepted by versions of the common
    // controls before 6.
    TTTOOLINFOW info{.cbSize = TTTOOLINFOW_V2_SIZE, .hwnd = GetParent(tool), .uId = reinterpret_cast<UINT_PTR>(tool)};
    for (HWND window = GetTopWindow(nullptr); window; window = GetWindow(window, GW_HWNDNEXT))
    {
        // The class is checked first, so the message goes only to tooltip windows. It answers
        // false if the tool is not registered there.
        if (dynamic_cast<CToolTip*>(Window::FromHwnd(window)) && Send(window, TTM_GETTOOLINFOW, 0, &info))
            return window;
    }
    return nullptr;
}

// A view that replaces its controls.
struct RebuildingView : CApplicationViewBase
{
    RebuildingView() : CApplicationViewBase{IDD_GENERIC_VIEW} {}
    using CApplicationViewBase::RemoveAllControls;
};

class ApplicationViewTest : public ProbedUITest
{
protected:
    // Builds a view by hand in place of the one the host creates, so that a test can call
    // RemoveAllControls. The window and the layout manager must exist before controls are added.
    // The controller owns the view afterwards, so the returned reference is valid only until the
    // controller destroys it.
    RebuildingView& ShowRebuildingView(const std::wstring& controls)
    {
        constexpr ViewId id = 9;
        auto owned = std::make_unique<RebuildingView>();
        RebuildingView& view = *owned;
        view.Create(ui.controller.GetViewParentWindow());
        view.SetViewId(id);
        view.SetController(&ui.controller);
        view.SetLayoutManager(CLayoutManagerFactory::GetInstance().CreateLayoutManager(L"SingleColumnLayout", &view));
        for (const XmlNode& element : XmlNode::Parse(L"<V>" + controls + L"</V>").SelectAll(L"/V/*"))
            view.AddControl(CFdtControlFactory::GetInstance().CreateControl(element, {view, &ui.controller}, &probes));
        view.GetLayoutManager()->DoLayout();
        // The reference was taken before this move and stays valid, because the object itself does
        // not move.
        ui.controller.RegisterView(id, std::move(owned));
        ui.controller.ShowView(id);
        return view;
    }

    // More than the view can show at once.
    static std::wstring ManyFields()
    {
        std::wstring fields;
        for (int i = 0; i < 20; ++i)
            fields += L"<FdtTextControl label='Field " + std::to_wstring(i) + L"'/>";
        return fields;
    }
};

// Both controls with tag "a" get the first matching element, even though it is nested in a group;
// the second is ignored. The tag of control 3 resembles an XPath condition but is compared as
// plain text and finds nothing, as does the capital "A". Updates run in ascending order of id, and
// 4000000000 comes last, so ids are not treated as signed 32-bit numbers.
TEST_F(ApplicationViewTest, EachControlGetsTheFirstElementOfItsTagWhateverTheTagHolds)
{
    ui.ShowControls(L"<Probe controlId='4000000000' tag='a'/><Probe controlId='1' tag='a'/>"
                    L"<Probe controlId='2' tag=\"it's\"/><Probe controlId='3' tag=\"x' or @tag='a\"/>"
                    L"<Probe controlId='4' tag=''/><Probe controlId='5' tag='A'/>");
    ui.Apply(L"<ControlData value='untagged'/><Other tag='a' value='other'/>"
             L"<Group><ControlData tag='a' value='first'/></Group><ControlData tag='a' value='second'/>"
             L"<ControlData tag=\"it's\" value='quoted'/><ControlData tag='' value='empty'/>");
    EXPECT_THAT(TakeLog(), ElementsAre(L"1=first", L"2=quoted", L"4=empty", L"4000000000=first"));

    // The end of the element is missing, so the text does not parse and no control is updated.
    ui.Apply(L"<ControlData tag='a' value='malformed'>");
    EXPECT_THAT(TakeLog(), IsEmpty());
}

TEST_F(ApplicationViewTest, ListsTheTagsInOrderOfControlId)
{
    ui.ShowControls(L"<Probe controlId='7' tag='&lt;\"&amp;'/><Probe controlId='3'/>");
    const XmlNode list = XmlNode::Parse(ui.View().GetListOfControls()).Child(L"ListOfControls");
    EXPECT_EQ(list.Attribute(L"id"), L"1");
    std::vector<std::wstring> tags;
    for (const XmlNode& control : list.SelectAll(L"./Control"))
        tags.push_back(control.Attribute(L"tag", L"absent"));
    // Control 3 comes before 7 although it was added later. Its missing tag is written as an empty
    // attribute, otherwise "absent" would appear here.
    EXPECT_THAT(tags, ElementsAre(L"", L"<\"&"));
}

TEST_F(ApplicationViewTest, AFailingControlLeavesTheOthersToBeUpdated)
{
    ui.ShowControls(TwoProbes);
    // The hook throws in the first control, so that one logs nothing, while the second still gets
    // its value and the caller sees no exception.
    probes.inNextUpdate = [] { throw std::runtime_error{"bad value"}; };
    EXPECT_NO_THROW(ui.Apply(OldValues));
    EXPECT_THAT(TakeLog(), ElementsAre(L"2=old"));
}

// The hook runs inside the update of control 1 and applies a newer value to control 2. The outer
// update then leaves out control 2 and goes on to control 3, hence the order 2, 1, 3.
TEST_F(ApplicationViewTest, ValuesThatArriveDuringAnUpdateAreNotOverwrittenByIt)
{
    ui.ShowControls(TwoProbes + std::wstring{L"<Probe controlId='3' tag='c'/>"});
    probes.inNextUpdate = [&] { ui.Apply(L"<ControlData tag='b' value='new'/>"); };
    ui.Apply(OldValues + std::wstring{L"<ControlData tag='c' value='old'/>"});
    EXPECT_THAT(TakeLog(), ElementsAre(L"2=new", L"1=old", L"3=old"));
}

// In all three parts the hook removes the controls while the first one is being updated. That
// control still finishes and logs its value, so it must outlive the removal; the second one is
// never reached.
TEST_F(ApplicationViewTest, UpdateStopsWhenTheViewOrItsControlsAreDestroyedMeanwhile)
{
    ui.ShowControls(TwoProbes);
    probes.inNextUpdate = [&] { ui.ShowControls(TwoProbes); };
    ui.Apply(OldValues);
    EXPECT_THAT(TakeLog(), ElementsAre(L"1=old"));
    EXPECT_EQ(probes.alive, 2);

    RebuildingView& view = ShowRebuildingView(TwoProbes);
    probes.inNextUpdate = [&] { view.RemoveAllControls(); };
    view.UpdateControls(L"<Values>" + std::wstring{OldValues} + L"</Values>");
    EXPECT_THAT(TakeLog(), ElementsAre(L"1 destroy", L"2 destroy", L"1=old"));
    // The two that remain belong to the view shown earlier, which is still registered; those of
    // the rebuilt view are gone.
    EXPECT_EQ(probes.alive, 2);

    ui.controller.ShowView(HostedUI::ControlsViewId);
    probes.inNextUpdate = [&] { ui.Close(); };
    ui.Apply(OldValues);
    EXPECT_THAT(TakeLog(), ElementsAre(L"1=old"));
    EXPECT_EQ(probes.alive, 0);
}

// The steps show the order Normal, Modified, Refreshing, NotAvailable, Error. The data of a
// control replaces its former state, and the highest state among the controls counts. In the sixth
// step "a" becomes normal, but "b" still has its error, so nothing is reported; once "b" is
// cleared as well, the view falls straight to Normal.
TEST_F(ApplicationViewTest, StateIsTheHighestOfTheControlsAndOnlyChangesAreReported)
{
    ui.ShowControls(L"<FdtTextControl tag='a'/><FdtTextControl tag='b'/>");
    const struct
    {
        const wchar_t* data;
        EViewState state;
        size_t reports;
    } steps[] = {
        {L"tag='a' modified='1'", EViewState::Modified, 1},
        {L"tag='b' modified='1'", EViewState::Modified, 1},
        {L"tag='b' refreshing='1'", EViewState::Refreshing, 2},
        {L"tag='a' available='0'", EViewState::NotAvailable, 3},
        {L"tag='b' semanticError='no'", EViewState::Error, 4},
        {L"tag='a'", EViewState::Error, 4},
        {L"tag='b'", EViewState::Normal, 5},
    };
    for (const auto& [data, state, reports] : steps)
    {
        ui.Apply(L"<ControlData value='1' " + std::wstring{data} + L"/>");
        EXPECT_EQ(ui.View().GetViewState(), state) << data;
        // Holds one entry with the id of the view for each report, so the length of the vector is
        // the running number of changes.
        EXPECT_EQ(ui.model.changedViewStates, std::vector(reports, HostedUI::ControlsViewId)) << data;
    }
}

TEST_F(ApplicationViewTest, RemovedControlsLeaveNoWindowNoStateAndNoLayoutItem)
{
    RebuildingView& view = ShowRebuildingView(L"<FdtTextControl tag='a'/><FdtTextControl tag='b'/>" + ManyFields());
    ui.Apply(L"<ControlData tag='a' value='1' semanticError='no'/>");
    ASSERT_EQ(view.GetViewState(), EViewState::Error);

    // The field commits as it goes, and the model answers with another removal.
    ReplaceText(ui.Find(WC_EDITW, 1), L"5");
    // Removing the edited field commits its text, and that event starts a second removal inside
    // the first. Both must end without touching a control twice.
    ui.model.InNextEvent([&] { view.RemoveAllControls(); });
    view.RemoveAllControls();

    EXPECT_THAT(FindWindows(view.Hwnd()), IsEmpty());
    EXPECT_EQ(view.GetViewState(), EViewState::Normal);
    view.GetLayoutManager()->DoLayout();
    // The fields were too many for the view, so a layout item left behind would bring the scroll
    // bar back.
    EXPECT_FALSE(HasStyle(view.Hwnd(), WS_VSCROLL));
}

// The first control keeps the id. The refused probe is destroyed and the refused hosted one is
// handed back, which leaves one probe alive and no window of the others.
TEST_F(ApplicationViewTest, ControlWithATakenIdIsFreedWithItsWindows)
{
    ui.ShowControls(L"<Probe controlId='1' label='kept'/><Probe controlId='1' label='refused'/>"
                    L"<Probe controlId='1' hosted='1'/>");
    EXPECT_THAT(TakeLog(), ElementsAre(L"1 destroy", L"1 hand back"));
    EXPECT_EQ(probes.alive, 1);
    EXPECT_TRUE(FindText(ui.ViewWindow(), L"kept"));
    EXPECT_FALSE(FindText(ui.ViewWindow(), L"refused"));
}

TEST_F(ApplicationViewTest, HostedDialogKeepsItsPlaceInAScrolledViewAndIsHandedBack)
{
    ui.ShowControls(L"<Probe controlId='1' hosted='1' label='hosted'/><Probe controlId='2'/>" + ManyFields());
    ui.View().Activate();
    EXPECT_THAT(TakeLog(), ElementsAre(L"1 attach"));

    // The dialog lies 20 below the top of the content, so with the view scrolled by 100 it must
    // stand at -80. Showing the view again must keep both the scroll position and this offset.
    ui.View().SetScrollPosition({0, 100});
    ui.controller.ShowView(HostedUI::ControlsViewId);
    EXPECT_EQ(ui.View().GetScrollPosition(), (POINT{0, 100}));
    EXPECT_EQ(Bounds(FindText(ui.ViewWindow(), L"hosted")).top, 20 - 100);

    ui.controller.DestroyAllViews();
    // A hosted dialog is handed back to its owner when the view ends, so no "1 destroy" appears
    // for it.
    EXPECT_THAT(TakeLog(), ElementsAre(L"1 attach", L"1 hand back"));
    EXPECT_EQ(probes.alive, 0);
}

TEST_F(ApplicationViewTest, ScrollsAFieldIntoViewAndLaysOutAgainFromTheOrigin)
{
    RebuildingView& view = ShowRebuildingView(ManyFields());
    const HWND last = ui.Find(WC_EDITW, 19);
    const RECT unscrolled = Bounds(last);
    ASSERT_GT(unscrolled.top, ClientRect(view.Hwnd()).bottom);

    Send(view.Hwnd(), UM_ENSURE_VISIBLE, last);
    // The field lay below the visible area, so the view scrolls only until its lower edge meets
    // the bottom.
    EXPECT_EQ(Bounds(last).bottom, ClientRect(view.Hwnd()).bottom);

    // A layout starts from the unscrolled position, so the scroll position returns to zero and the
    // field to where it was at first.
    view.GetLayoutManager()->DoLayout();
    EXPECT_EQ(view.GetScrollPosition(), (POINT{0, 0}));
    EXPECT_EQ(Bounds(last), unscrolled);
}

TEST_F(ApplicationViewTest, ShiftTabUpwardsBringsEachFieldInAtTheTopEdge)
{
    RebuildingView& view = ShowRebuildingView(ManyFields());
    const LONG clientHeight = ClientRect(view.Hwnd()).bottom;
    SetFocus(ui.Find(WC_EDITW, 18));
    // Tab moves to the last field and scrolls the view down, which puts the first fields above the
    // top edge for the way back.
    PressKey(VK_TAB);
    ASSERT_EQ(GetFocus(), ui.Find(WC_EDITW, 19));
    ASSERT_EQ(Bounds(ui.Find(WC_EDITW, 19)).bottom, clientHeight);

    int scrolled = 0;
    for (int i = 18; i >= 0; --i)
    {
        const HWND field = ui.Find(WC_EDITW, i);
        const RECT before = Bounds(field);
        PressKey(VK_TAB, VK_SHIFT);
        ASSERT_EQ(GetFocus(), field) << i;
        const RECT after = Bounds(field);
        // A field whose top is in sight must not move when it gets the focus. One above the edge
        // is brought exactly to the top.
        if (before.top >= 0)
            EXPECT_EQ(after, before) << "field " << i << " was in sight";
        else
        {
            EXPECT_EQ(after.top, 0) << "field " << i;
            ++scrolled;
        }
    }
    // Makes sure that at least one field really was out of sight; otherwise the loop would have
    // tested no scrolling.
    EXPECT_GT(scrolled, 0);
}

TEST_F(ApplicationViewTest, TooltipIsRelayedToOnlyWhileTheViewIsActiveAndGoesWithIt)
{
    ui.ShowControls(L"<FdtTextControl tag='a'/>");
    ui.Apply(L"<ControlData tag='a' value='1' tooltip='Torque'/>");
    const HWND window = FindToolTipOf(ui.Find(WC_STATICW));
    ASSERT_TRUE(window);
    const auto& toolTip = dynamic_cast<CToolTip&>(*Window::FromHwnd(window));

    // The return values reveal the registration: adding fails because the active view has already
    // added its tooltip, and removing fails after Deactivate because the view has already removed
    // it.
    EXPECT_FALSE(CToolTipManager::AddToolTip(ui.ViewWindow(), toolTip));
    ui.View().Deactivate();
    EXPECT_FALSE(CToolTipManager::RemoveToolTip(toolTip));
    ui.controller.DestroyAllViews();
    EXPECT_FALSE(IsWindow(window));
}

TEST_F(ApplicationViewTest, HelpOverAControlNamesTheViewAndTheContext)
{
    ui.ShowControls(L"<FdtTextControl/>");
    const HELPINFO help{.cbSize = sizeof help, .dwContextId = 42};
    // The message goes to the edit window inside the control and has to travel up to the view,
    // which adds its own id to the context 42.
    Send(ui.Find(WC_EDITW), WM_HELP, 0, &help);
    EXPECT_THAT(ui.model.helpRequests, ElementsAre(std::pair<ViewId, HelpContextId>{HostedUI::ControlsViewId, 42}));
}

} // namespace
} // namespace zelvan::test
