/*
 * Drives the navigation tree through method calls, real clicks and keys, and compares the views
 * that the model saw activated with those expected. The fixture loads five views and six entries,
 * expands them and clears the activation log, so each test starts from the same visible rows.
 * Later tests rebuild the tree or close the control from inside an event, check the state icons in
 * each mode, and operate the popup menu.
 */
#include "framework/core/services/SharedIcons.h"
#include "tests/areas/AreaSupport.h"

namespace zelvan::test
{
namespace
{

using enum ENavigationStateMode;

// 1 with its child 2 and its grandchildren 3 and 4; 5 with a child that shows view 3 as well.
std::wstring Entries()
{
    // Expanded, the rows from top to bottom are One, Two, Three, Four, Five and Three again. The
    // lists of images below are in that order.
    return EntryXml(1, L"One", EntryXml(2, L"Two", EntryXml(3, L"Three") + EntryXml(4, L"Four"))) +
           EntryXml(5, L"Five", L"<Entry assignedApplicationViewId='3' label='Three again' tag='again'/>");
}

// The next menu that opens gets these keys.
void AnswerMenu(std::vector<BYTE> keys)
{
    // Static because the timer callback is a plain function pointer and cannot capture the keys.
    static std::vector<BYTE> answer;
    answer = std::move(keys);
    // An open menu runs its own message loop and holds up the click that opened it, so the keys
    // have to come from a timer that this loop dispatches. It looks every 10 ms until a menu
    // window is visible.
    SetTimer(nullptr, 0, 10, [](HWND, UINT, UINT_PTR timer, DWORD) CALLBACK {
        const HWND menu = FindWindowW(L"#32768", nullptr);
        if (!IsWindowVisible(menu))
            return;
        // Stops the timer before posting, so the keys arrive once and a later menu gets its own
        // answer.
        KillTimer(nullptr, timer);
        for (const BYTE key : answer)
            PostMessageW(menu, WM_KEYDOWN, key, 0);
    });
}

struct NavigationArea : testing::Test
{
    HostedUI ui;
    CNavigationArea& area = ui.NavigationArea();
    const HWND tree = ui.Tree();

    NavigationArea()
    {
        std::wstring views;
        // Each view has one control with tag 7, the one that SetData addresses.
        for (const ViewId id : {1, 2, 3, 4, 5})
            views += ViewXml(id, L"<FdtTextControl tag='7'/>");
        ui.LoadLayout(LayoutXml(Entries(), views));
        area.ExpandAll();
        // Forgets activations caused by loading the layout, so that the tests count just their
        // own.
        ui.model.activatedViews.clear();
    }

    RECT LabelOf(ViewId viewId) const
    {
        RECT label{};
        // TRUE asks for the rectangle of the text alone, so a click at its middle hits the label
        // and not the expand button.
        TreeView_GetItemRect(tree, area.GetItemOfView(viewId), &label, TRUE);
        return label;
    }

    // The image of each visible item from top to bottom. An image's index is the number of its state.
    std::vector<int> Images() const
    {
        std::vector<int> images;
        for (HTREEITEM item = area.GetRootItem(); item; item = TreeView_GetNextVisible(tree, item))
        {
            TVITEMW shown{.mask = TVIF_IMAGE | TVIF_SELECTEDIMAGE, .hItem = item};
            TreeView_GetItem(tree, &shown);
            // An entry whose image changes on selection shows up as -1, which no expected list
            // contains.
            images.push_back(shown.iImage == shown.iSelectedImage ? shown.iImage : -1);
        }
        return images;
    }

    HIMAGELIST ImageList() const { return TreeView_GetImageList(tree, TVSIL_NORMAL); }
    void SetData(ViewId viewId, const std::wstring& attributes)
    {
        ui.controller.UpdateViewData(viewId, L"<Values><ControlData tag='7' " + attributes + L"/></Values>");
    }
    void Rebuild()
    {
        area.RemoveAllEntries();
        for (const ViewId id : {5, 4})
            area.AddEntry(id, L"New", TVI_ROOT, TVI_LAST);
    }
};

TEST_F(NavigationArea, SelectingAnEntryShowsItsView)
{
    EXPECT_TRUE(area.SelectView(2));
    EXPECT_EQ(ui.controller.GetCurrentViewId(), 2);
    EXPECT_FALSE(area.SelectView(9));
    // Down moves from Two to Three, hence view 3 in the list. The failed selection of view 9 and
    // the click made while navigation is off add nothing.
    PressKey(VK_DOWN);
    ClickMouse(tree, LabelOf(5));
    area.EnableNavigation(false);
    ClickMouse(tree, LabelOf(1));

    EXPECT_THAT(ui.model.activatedViews, ElementsAre(2, 3, 5));
}

TEST_F(NavigationArea, RemovingEntriesShowsNoViewOfARemovedOne)
{
    const HTREEITEM one = area.GetRootItem();
    const HTREEITEM two = area.GetItemOfView(2);
    TreeView_SelectItem(tree, TreeView_GetChild(tree, two));
    ui.model.activatedViews.clear();

    // Two still has children, so it cannot be removed by itself.
    EXPECT_FALSE(area.RemoveEntry(two));
    area.RemoveChildEntries(one);
    EXPECT_EQ(Images().size(), 3u);
    // The selection was on Three, below the removed entries. It moves straight to One, without
    // activating view 2 or 4 on the way.
    EXPECT_THAT(ui.model.activatedViews, ElementsAre(1));
    // View 3 had two entries; with the first gone, the lookup finds the one below Five.
    EXPECT_EQ(area.GetItemOfView(3), area.FindEntryByTag(L"again")->item);

    // The handle of a removed item is refused.
    EXPECT_EQ(area.GetEntry(two), nullptr);
    EXPECT_FALSE(area.RemoveEntry(two));
    EXPECT_EQ(area.AddEntry(8, L"Orphan", two, TVI_LAST), nullptr);

    area.RemoveAllEntries();
    EXPECT_EQ(area.GetRootItem(), nullptr);
    EXPECT_EQ(area.FindEntryByTag(L"again"), nullptr);
    EXPECT_THAT(ui.model.activatedViews, ElementsAre(1));
}

TEST_F(NavigationArea, TreeMayBeRebuiltInsideItsOwnSelection)
{
    // The order matters for the last case: by then the tree has been rebuilt to the rows 5 and 4,
    // so End lands on view 4. In the original tree the last row shows view 3.
    const std::function<void()> selections[] = {
        [&] { area.SelectView(4); },
        [&] { ClickMouse(tree, LabelOf(4)); },
        [&] { ClickMouse(tree, LabelOf(4), MOUSEEVENTF_RIGHTDOWN, MOUSEEVENTF_RIGHTUP); },
        [&] { PressKey(VK_END); },
    };
    for (const auto& select : selections)
    {
        ui.model.activatedViews.clear();
        // Runs while the activation of view 4 is being reported, so the item just selected is
        // deleted under the code that selected it. View 5 must still end up selected, with one
        // activation for each view.
        ui.model.InNextEvent([&] {
            Rebuild();
            area.SelectView(5);
        });
        select();
        EXPECT_THAT(ui.model.activatedViews, ElementsAre(4, 5));
        EXPECT_EQ(TreeView_GetSelection(tree), area.GetItemOfView(5));
    }
}

TEST_F(NavigationArea, ControlMayBeClosedInsideASelection)
{
    ui.model.InNextEvent([&] { ui.Close(); });
    ClickMouse(tree, LabelOf(4));

    EXPECT_FALSE(IsWindow(tree));
}

TEST_F(NavigationArea, ControlMayBeClosedByTheEditThatAClickCommits)
{
    // Leaves an edit uncommitted. The click on the tree takes the focus from it, and the commit
    // raises the event that closes the control before the click has done its work.
    ReplaceText(ui.Find(WC_EDITW), L"50");
    ui.model.InNextEvent([&] { ui.Close(); });
    ClickMouse(tree, LabelOf(4));

    EXPECT_FALSE(IsWindow(tree));
}

TEST_F(NavigationArea, ParentsShowTheHighestStateOfTheViewsBelowThem)
{
    // Sent before any icons exist; the state must be kept and appear once the mode is switched on.
    SetData(3, L"modified='1'");
    EXPECT_EQ(ImageList(), nullptr);

    area.SetStateMode(FromViews);
    EXPECT_EQ(ImageList_GetImageCount(ImageList()), 5);
    EXPECT_THAT(Images(), ElementsAre(3, 3, 3, 0, 3, 3));

    SetData(4, L"available='0'");
    // Two has children in states 3 and 1 and shows the higher one, as does One above it.
    EXPECT_THAT(Images(), ElementsAre(3, 3, 3, 1, 3, 3));
    EXPECT_EQ(area.GetMaxViewState(), EViewState::Modified);

    SetData(3, L"modified='0'");
    // In this mode a state from outside has no effect: Five stays at 0. With Three back at 0, Two
    // and One fall to the 1 of Four.
    area.UpdateViewStates(L"<ApplicationView viewID='5' state='4'/>");
    EXPECT_THAT(Images(), ElementsAre(1, 1, 0, 1, 0, 0));

    area.SetStateMode(NoIcons);
    EXPECT_EQ(ImageList(), nullptr);
}

TEST_F(NavigationArea, StatesFromOutsideGoToEveryEntryOfTheViewAndNoFurther)
{
    area.SetStateMode(SetFromOutside);
    SetData(4, L"modified='1'");
    // The bad state, the missing id and the unknown state 9 are skipped without spoiling the valid
    // element for view 3. Its two entries change, their parents do not.
    area.UpdateViewStates(L"<Views><ApplicationView viewID='1' state='bad'/><ApplicationView state='4'/>"
                          L"<ApplicationView viewID='3' state='3'/><ApplicationView viewID='5' state='9'/></Views>");
    area.UpdateViewStates(L"no XML");
    EXPECT_THAT(Images(), ElementsAre(0, 0, 3, 0, 0, 3));

    area.AddStateIcon(EViewState::Normal, ICON_DEVICE_OK);
    area.AddStateIcon(EViewState{9}, ICON_FAILURE);
    area.SetViewState(5, EViewState{9});
    // State 9 is not an index of its own: its icon is appended after the first five, at 5. The
    // icon for Normal took no new place.
    EXPECT_THAT(Images(), ElementsAre(0, 0, 3, 0, 5, 3));
    area.ResetStateIcons();
    EXPECT_EQ(ImageList_GetImageCount(ImageList()), 5);
}

TEST_F(NavigationArea, MenuCollapsesAndExpandsButEnterAndEscapeDoNot)
{
    area.SetPopupHandler(std::make_unique<CDefaultPopupHandler>(area, *ui.controller.GetTextResource()));
    const auto rightClick = [&](ViewId viewId, std::vector<BYTE> keys) {
        // Must come before the click, which does not return until the menu has closed.
        AnswerMenu(std::move(keys));
        ClickMouse(tree, LabelOf(viewId), MOUSEEVENTF_RIGHTDOWN, MOUSEEVENTF_RIGHTUP);
    };

    PressKey(VK_RETURN);
    PressKey(VK_ESCAPE);
    rightClick(2, {VK_ESCAPE});
    // All six rows are still visible, so neither the keys sent to the tree nor the dismissed menu
    // collapsed anything.
    EXPECT_EQ(Images().size(), 6u);
    EXPECT_THAT(ui.model.activatedViews, ElementsAre(2));

    rightClick(5, {VK_DOWN, VK_RETURN});
    // The first menu item leaves just the roots One and Five; the second, chosen below, brings
    // back all six rows.
    EXPECT_EQ(Images().size(), 2u);
    rightClick(1, {VK_DOWN, VK_DOWN, VK_RETURN});
    EXPECT_EQ(Images().size(), 6u);
}

} // namespace
} // namespace zelvan::test
