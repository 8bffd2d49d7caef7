/*
 * Checks a tabbed view whose first two pages hold a text field and a probe each, while the third
 * is empty, and the placement of a page in a bare tab strip. The fixture hands the view to the
 * controller, which owns it from then on, adds pages 11 to 13 at indexes 0 to 2 and shows it. The
 * plain pointers view and strip are valid only until the controller destroys its views.
 */
#include "framework/core/views/TabbedApplicationView.h"
#include "tests/views/ProbeControl.h"

namespace zelvan::test
{
namespace
{

using testing::ElementsAre;
using testing::HasSubstr;

constexpr ViewId TabbedViewId = 10;

class TabbedViewTest : public ProbedUITest
{
protected:
    TabbedViewTest()
    {
        auto owned = std::make_unique<CGenericTabbedApplicationView>();
        view = owned.get();
        view->Create(ui.controller.GetViewParentWindow());
        view->SetViewId(TabbedViewId);
        view->SetController(&ui.controller);
        ui.controller.RegisterView(TabbedViewId, std::move(owned));
        strip = dynamic_cast<CTabbedControl*>(Window::FromHwnd(FindWindows(view->Hwnd(), WC_TABCONTROLW).at(0)));

        AddPage(11, {L"<FdtTextControl tag='a' label='First'/>", L"<Probe controlId='1' tag='a'/>"});
        AddPage(12, {L"<FdtTextControl tag='b' label='Second'/>", L"<Probe controlId='2' hosted='1'/>"});
        AddPage(13, {});
        ui.controller.ShowView(TabbedViewId);
    }

    void AddPage(ViewId id, std::initializer_list<const wchar_t*> controls)
    {
        auto page = std::make_unique<CGenericTabbedPage>();
        page->Create(view->Hwnd());
        page->SetViewId(id);
        page->SetController(&ui.controller);
        for (const wchar_t* control : controls)
            page->AddControl(CFdtControlFactory::GetInstance().CreateControl(XmlNode::Parse(control).Select(L"/*"),
                                                                             {*page, &ui.controller}, &probes));
        EXPECT_TRUE(view->AddPage(L"Page " + std::to_wstring(id), std::move(page)));
    }

    // As a click on the tab does, but leaving the focus where it is.
    void ChooseTab(int index)
    {
        // TCM_SETCURSEL changes the tab without sending TCN_SELCHANGE, so the view has to be
        // notified by hand.
        Send(strip->Hwnd(), TCM_SETCURSEL, index);
        const NMHDR change{.hwndFrom = strip->Hwnd(), .code = TCN_SELCHANGE};
        Send(view->Hwnd(), WM_NOTIFY, 0, &change);
    }

    HWND FieldOf(int index) const { return FindWindows(strip->GetPage(index)->GetWindow(), WC_EDITW).at(0); }

    CGenericTabbedApplicationView* view;
    CTabbedControl* strip;
};

TEST_F(TabbedViewTest, ChoosingATabShowsActivatesAndAnnouncesItsPage)
{
    EXPECT_TRUE(FindText(view->Hwnd(), L"First"));
    EXPECT_FALSE(FindText(view->Hwnd(), L"Second"));

    SetFocus(strip->Hwnd());
    PressKey(VK_RIGHT);
    EXPECT_FALSE(FindText(view->Hwnd(), L"First"));
    EXPECT_TRUE(FindText(view->Hwnd(), L"Second"));
    // The first two entries stem from the fixture, with page 11 announced ahead of the view that
    // holds it.
    EXPECT_THAT(ui.model.activatedViews, ElementsAre(11, TabbedViewId, 12));
    EXPECT_FALSE(strip->GetPage(0)->IsActive());
    EXPECT_TRUE(strip->GetPage(1)->IsActive());

    // Valid indexes are 0 to 2, so both calls change nothing. Deactivating the view then makes its
    // page inactive but keeps it as the current one.
    strip->SelectPage(3);
    strip->SelectPage(-1);
    view->Deactivate();
    EXPECT_EQ(view->GetCurrentPage(), strip->GetPage(1));
    EXPECT_FALSE(strip->GetPage(1)->IsActive());
}

TEST_F(TabbedViewTest, FocusFollowsToTheNewPageOrElseToTheStrip)
{
    SetFocus(FieldOf(0));
    ChooseTab(1);
    EXPECT_EQ(GetFocus(), FieldOf(1));
    ChooseTab(2);
    EXPECT_EQ(GetFocus(), strip->Hwnd());
}

TEST_F(TabbedViewTest, DataGoToTheTopPageWhileStatesAndDialogsConcernAll)
{
    const auto values = L"<ControlData tag='a' value='1' modified='1'/><ControlData tag='b' available='0'/>";
    ui.Apply(values);
    EXPECT_EQ(strip->GetPage(1)->GetViewState(), EViewState::Normal);
    ChooseTab(1);
    ui.Apply(values);
    EXPECT_EQ(strip->GetPage(1)->GetViewState(), EViewState::NotAvailable);
    // The top page is not available, yet the view as a whole reports the modification that page 11
    // keeps from the first Apply.
    EXPECT_EQ(view->GetViewState(), EViewState::Modified);
    EXPECT_THAT(view->GetListOfControls(), HasSubstr(L"id=\"12\""));

    view->UpdateEnableStates();
    ui.controller.DestroyAllViews();
    // "1=1" occurs once because the second Apply no longer reaches page 11. Probe 2 is attached
    // after that first update and not when it is added to its page. Enable states go to both
    // pages, and only the hosted probe is handed back.
    EXPECT_THAT(TakeLog(), ElementsAre(L"1=1", L"2 attach", L"1 enable", L"2 enable", L"2 hand back"));
    EXPECT_EQ(probes.alive, 0);
}

TEST_F(TabbedViewTest, ViewMayBeDestroyedByTheCommitThatLeavingAPageBrings)
{
    ReplaceText(FieldOf(0), L"5");
    ui.model.InNextEvent([&] { ui.controller.DestroyAllViews(); });
    ChooseTab(1);
    // Leaving page 11 commits the edit, and the handler of that event destroys the views in the
    // middle of the switch, so page 12 is not announced. From here on view and strip must not be
    // used.
    EXPECT_THAT(ui.model.edits, ElementsAre(Edit{eTextDataSet, L"a", L"5"}));
    EXPECT_THAT(ui.model.activatedViews, ElementsAre(11, TabbedViewId));
    EXPECT_EQ(probes.alive, 0);
}

TEST(TabbedControl, PageFillsTheStripBesideTheTabs)
{
    const TopWindow top;
    // Which of the left, top, right and bottom margins holds the tabs.
    for (const auto& [style, side] :
         {std::pair{TCS_VERTICAL, 0}, {0, 1}, {TCS_VERTICAL | TCS_RIGHT, 2}, {TCS_BOTTOM, 3}})
    {
        CTabbedControl strip{nullptr};
        ASSERT_TRUE(strip.Create(top.Hwnd(), style));
        auto page = std::make_unique<CGenericTabbedPage>();
        page->Create(top.Hwnd());
        strip.AddPage(L"Page", std::move(page));
        SetBounds(strip.Hwnd(), RectAt(0, 0, 300, 200));

        RECT tab{};
        Send(strip.Hwnd(), TCM_GETITEMRECT, 0, &tab);
        std::array margins{3, 3, 3, 3};
        // With tabs 20 high along the top, the margin is 25 and the page spans (3, 25) to (297,
        // 197). TCS_RIGHT and TCS_BOTTOM are the same bit, so TCS_VERTICAL alone decides between
        // the width and the height of the tab.
        margins[side] = (style & TCS_VERTICAL ? Width(tab) : Height(tab)) + 5;
        EXPECT_EQ(Bounds(strip.GetCurrentPage()->GetWindow()),
                  (RECT{margins[0], margins[1], 300 - margins[2], 200 - margins[3]}))
            << side;
    }
}

} // namespace
} // namespace zelvan::test
