/*
 * Loads layout XML into a hosted user interface and checks what it leaves behind: tree entries,
 * registered views, windows, focus and label widths. Loads within one test act on the same
 * interface, so a later one meets what the earlier ones left. Views are read back through the
 * controller by id, and Probe elements report through the count and log in probes.
 */
#include "tests/views/ProbeControl.h"

namespace zelvan::test
{
namespace
{

using testing::ElementsAre;
using testing::IsEmpty;

class LayoutParserTest : public ProbedUITest
{
protected:
    HWND WindowOf(ViewId id) const { return ui.controller.GetView(id)->GetWindow(); }
    RECT FirstChildOf(ViewId id) const { return Bounds(FindWindows(WindowOf(id)).at(0)); }

    std::vector<ViewId> RegisteredViews() const
    {
        std::vector<ViewId> ids;
        // Sees ids 0 to 9 only; a view registered under a higher id would go unnoticed.
        for (ViewId id = 0; id < 10; ++id)
        {
            if (ui.controller.GetView(id))
                ids.push_back(id);
        }
        return ids;
    }
};

TEST_F(LayoutParserTest, BuildsTheTreeAndTheViewsOfTheFirstApplicationArea)
{
    // '2x' still counts as view 2, which is activated after the load. The value 'true' does not
    // hide the tree, while '1' in the second layout does.
    ui.LoadLayout(L"<Any><NavigationArea hide='true'><Entry label='Top' assignedApplicationViewId='2x'>"
                  L"<Other><Entry tag='stray'/></Other><Entry><Entry tag='deep' assignedApplicationViewId='3'/></Entry>"
                  L"</Entry></NavigationArea><NavigationArea><Entry tag='more'/></NavigationArea>"
                  L"<ApplicationArea><GenericView/><GenericView viewId='2' helpContextId='77'/>"
                  L"<Group><GenericView viewId='3'/></Group></ApplicationArea>"
                  L"<ApplicationArea><GenericView viewId='4'/></ApplicationArea></Any>");

    CNavigationArea& tree = ui.NavigationArea();
    const NavigationEntry *deep = tree.FindEntryByTag(L"deep"), *more = tree.FindEntryByTag(L"more");
    ASSERT_TRUE(deep && more);
    EXPECT_EQ(deep->viewId, 3);
    EXPECT_EQ(TreeView_GetParent(ui.Tree(), TreeView_GetParent(ui.Tree(), deep->item)), tree.GetRootItem());
    EXPECT_EQ(TreeView_GetNextSibling(ui.Tree(), tree.GetRootItem()), more->item);
    EXPECT_FALSE(tree.FindEntryByTag(L"stray"));
    EXPECT_FALSE(ui.controller.IsNavigationHidden());

    // Only direct children of the first ApplicationArea become views, which rules out 3 and 4; the
    // one without a viewId is registered as 0.
    EXPECT_THAT(RegisteredViews(), ElementsAre(0, 2));
    EXPECT_THAT(ui.model.activatedViews, ElementsAre(2));
    EXPECT_EQ(GetFocus(), ui.Tree());

    ui.LoadLayout(L"<Any><NavigationArea hide='1'/></Any>");
    EXPECT_TRUE(ui.controller.IsNavigationHidden());
}

TEST_F(LayoutParserTest, LaterLayoutsReplaceWhatTheyNameAndKeepTheSelection)
{
    const std::wstring entries = EntryXml(1, L"One") + EntryXml(2, L"Two");
    ui.LoadLayout(LayoutXml(entries, ViewXml(1) + ViewXml(2, L"<Probe label='old'/>")));
    ui.NavigationArea().SelectView(2);
    const HWND kept = WindowOf(1);

    // View 2 occurs twice, so its second description replaces the first within a single load and
    // one probe is left alive. View 1 is not mentioned and keeps its window.
    ui.LoadLayout(LayoutXml(entries, ViewXml(2, L"<Probe label='interim'/>") + ViewXml(2, L"<Probe label='new'/>")));
    EXPECT_EQ(WindowOf(1), kept);
    EXPECT_TRUE(FindText(ui.ControlWindow(), L"new"));
    EXPECT_EQ(probes.alive, 1);

    // Without entries, and without XML, tree and focus stay as they are.
    ui.model.activatedViews.clear();
    SetFocus(ui.frame.Hwnd());
    ui.LoadLayout(LayoutXml(L"", ViewXml(3)));
    ui.LoadLayout(L"<Any><NavigationArea><Entry/>");
    EXPECT_EQ(TreeView_GetCount(ui.Tree()), 2u);
    EXPECT_EQ(GetFocus(), ui.frame.Hwnd());

    // The selected view has no entry any more.
    ui.LoadLayout(LayoutXml(EntryXml(3, L"Three"), L""));
    EXPECT_EQ(TreeView_GetSelection(ui.Tree()), nullptr);
    EXPECT_THAT(ui.model.activatedViews, IsEmpty());
}

TEST_F(LayoutParserTest, OnlyTheNamedManagerPlacesControlsAndSetsTheScrollRange)
{
    const std::wstring field = L"<FdtTextControl><Location x='5' y='900'/></FdtTextControl></GenericView>";
    ui.LoadLayout(LayoutXml(L"", L"<GenericView viewId='1' layoutManager='SingleColumnLayout'>" + field +
                                     L"<GenericView viewId='2'>" + field +
                                     L"<GenericView viewId='3' layoutManager='singleColumnLayout'>" + field));
    // View 1 moves its control from y 900 to the top of the column, where no scrolling is needed.
    // View 2 names no manager: the control stays at 900 and the view scrolls to it. The name in
    // view 3 differs in the case of its first letter and matches no manager, so the control stays
    // put and no scroll range is set.
    for (const auto& [id, top, scrolls] : {std::tuple{1, 20, false}, {2, 900, true}, {3, 900, false}})
    {
        ui.controller.ShowView(id);
        EXPECT_EQ(FirstChildOf(id).top, top) << id;
        EXPECT_EQ(HasStyle(WindowOf(id), WS_VSCROLL), scrolls) << id;
        EXPECT_FALSE(HasStyle(WindowOf(id), WS_HSCROLL)) << id;
    }
}

TEST_F(LayoutParserTest, AutoSizedLabelsTakeTheWidestOfTheirOwnView)
{
    ui.LoadLayout(LayoutXml(L"", L"<GenericView viewId='1' autoSizeLables='true'>"
                                 L"<Probe label='i'/><Probe label='Closing torque'/><Probe label='ii'/></GenericView>"
                                 L"<GenericView viewId='2' autoSizeLables='1'><Probe/></GenericView>" +
                                     ViewXml(3, L"<Probe label='i'/>")));
    // The first probe is labelled 'i' but takes the width of the longest label beside it. Without
    // the attribute, view 3 is back at 160, so widths do not carry over from view to view.
    EXPECT_EQ(Width(FirstChildOf(1)), MeasureText(WindowOf(1), L"Closing torque").cx);
    EXPECT_EQ(Width(FirstChildOf(2)), 0);
    EXPECT_EQ(Width(FirstChildOf(3)), 160);
}

TEST_F(LayoutParserTest, FailureKeepsTheFinishedViewsAndLeavesNothingOfTheHalfBuiltOne)
{
    ui.LoadLayout(LayoutXml(L"", ViewXml(1) + ViewXml(2)));
    const HWND earlier = WindowOf(2);
    const size_t windows = FindWindows(ui.ControlWindow()).size();

    // The first text fails on an attribute of the view itself, the second only after two probes
    // have been made, one of them hosted.
    for (const wchar_t* failing : {L"<GenericView viewId='2' autoSizeLables='yes'/>",
                                   L"<GenericView viewId='2' autoSizeLables='1'><Probe controlId='1' hosted='1'/>"
                                   L"<Probe label='i'/><FdtTextControl groupType='x'/></GenericView>"})
    {
        EXPECT_THROW(ui.LoadLayout(LayoutXml(EntryXml(1, L"One"), ViewXml(1) + failing + ViewXml(3))),
                     std::runtime_error);
        EXPECT_THAT(RegisteredViews(), ElementsAre(1, 2));
        EXPECT_EQ(WindowOf(2), earlier);
        // The tree is filled before the views are built, and the failure does not undo it.
        EXPECT_EQ(TreeView_GetCount(ui.Tree()), 1u);
        EXPECT_EQ(FindWindows(ui.ControlWindow()).size(), windows);
        // The width belongs to the class and not to a view, so a value left by the half-built view
        // would reach later ones.
        EXPECT_EQ(CFdtControlBase::GetGlobalLabelWidth(), 160);
    }
    EXPECT_THAT(TakeLog(), ElementsAre(L"1 hand back"));
    EXPECT_EQ(probes.alive, 0);
}

TEST_F(LayoutParserTest, ControlMayBeClosedWhileAViewIsBuilt)
{
    int created = 0;
    // Runs inside Probes::CreateControl, in the middle of building view 1. After the close neither
    // the second probe nor view 2 is made, so the count stays at 1.
    probes.onCreate = [&] {
        ++created;
        ui.Close();
    };
    ui.LoadLayout(LayoutXml(EntryXml(1, L"One"), ViewXml(1, L"<Probe/><Probe/>") + ViewXml(2, L"<Probe/>")));
    EXPECT_EQ(created, 1);
    EXPECT_EQ(probes.alive, 0);
}

} // namespace
} // namespace zelvan::test
