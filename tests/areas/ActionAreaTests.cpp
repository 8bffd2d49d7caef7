/*
 * Drives the action area of a hosted window through its own calls, mouse clicks, keys and window
 * messages, and checks the resulting child windows, focus, pixels and recorded events. Each test
 * gets a fresh fixture, so positions start from a client width of 600 and ui.model starts without
 * actions. Buttons are looked up by caption, while what they trigger is read from ui.model by id.
 */
#include "tests/areas/AreaSupport.h"

namespace zelvan::test
{
namespace
{

using enum EActionAlignment;

struct ActionArea : testing::Test
{
    HostedUI ui{{.size = {600, 400}}};
    // Refers into ui, so ui must stay declared before it: members are initialised in declaration
    // order.
    CActionArea& area = ui.ActionArea();

    HWND Button(std::wstring_view text) const { return FindText(area.Hwnd(), text); }
    int LeftOf(std::wstring_view text) const { return Bounds(Button(text)).left; }
};

TEST_F(ActionArea, ButtonsLineUpFromBothEdgesInTheOrderTheyWereAdded)
{
    area.AddActionDefaultSize(1, L"A", Right);
    area.AddActionDefaultSize(2, L"C", Left);
    area.AddActionDefaultSize(3, L"B", Right);
    area.AddAction(4, L"D", Left, RectAt(0, 0, 80, 20));

    const int top = area.GetHeight() / 2 - 14;
    // Margin and gap are both 10, and the last button added on the right stands outermost: B
    // starts at 600 - 10 - 100 = 490, A at 490 - 10 - 100 = 380.
    EXPECT_EQ(Bounds(Button(L"A")), RectAt(380, top, 100, 28));
    EXPECT_EQ(Bounds(Button(L"B")), RectAt(490, top, 100, 28));
    EXPECT_EQ(Bounds(Button(L"C")), RectAt(10, top, 100, 28));
    // D keeps its own size but shares the top of the 28 high buttons, so it is not centred by its
    // own height.
    EXPECT_EQ(Bounds(Button(L"D")), RectAt(120, top, 80, 20));

    EXPECT_TRUE(area.RemoveAction(3));
    EXPECT_EQ(LeftOf(L"A"), 490);
    ui.Resize({500, 400});
    EXPECT_EQ(LeftOf(L"A"), 390);
}

TEST_F(ActionArea, AnIdNamesOneButton)
{
    area.AddActionDefaultSize(0, L"Zero", Right);
    area.AddActionDefaultSize(1, L"One", Right);

    EXPECT_FALSE(area.AddActionDefaultSize(0, L"Again", Right));
    EXPECT_FALSE(area.RemoveAction(9));
    EXPECT_FALSE(area.SetActionText(L"Nine", 9));
    EXPECT_TRUE(area.SetActionText(L"Renamed", 0));
    // The refused duplicate must not leave a window behind.
    EXPECT_EQ(FindWindows(area.Hwnd()).size(), 2u);

    area.EnableAllActions(false);
    area.EnableAction(0, true);
    Click(Button(L"One"));
    Click(Button(L"Renamed"));
    EXPECT_THAT(ui.model.actions, ElementsAre(Action{0}));

    area.RemoveAllActions();
    EXPECT_THAT(FindWindows(area.Hwnd()), IsEmpty());
}

// The button that goes off with the focus does not hand it on to the next button, which the user's next key would
// press, nor to a field, which the key would type into, but to the tree. Without the tree the area keeps it: the next
// key presses nothing, and Tab goes on to the buttons.
TEST_F(ActionArea, AButtonThatGoesOffWithTheFocusHandsItToTheTreeOrKeepsItWhereAKeyDoesNoHarm)
{
    const std::wstring field = L"<FdtTextControl tag='7'/>";
    const std::wstring button = L"<FdtButtonControl tag='b' label='Calibrate' actionId='9'/>";
    const struct
    {
        const char* name;
        std::wstring controls;
        bool treeShown;
        // Looked up only when called, because each round shows new controls and handles taken
        // earlier would not fit them.
        std::function<HWND()> userWasAt;
        std::function<HWND()> focused;
    } cases[] = {
        {"from a field", button + field, true, [&] { return ui.Find(WC_EDITW); }, [&] { return ui.Tree(); }},
        {"from the tree", field, true, [&] { return ui.Tree(); }, [&] { return ui.Tree(); }},
        {"from a button of the view", button + field, true, [&] { return FindText(ui.ViewWindow(), L"Calibrate"); },
         [&] { return ui.Tree(); }},
        {"from a field, without the tree", button + field, false, [&] { return ui.Find(WC_EDITW); },
         [&] { return area.Hwnd(); }},
        {"without the tree and a field", button, false, [&] { return FindText(ui.ViewWindow(), L"Calibrate"); },
         [&] { return area.Hwnd(); }},
    };
    area.AddActionDefaultSize(1, L"A", Right);
    area.AddActionDefaultSize(2, L"B", Right);
    for (const auto& [name, controls, treeShown, userWasAt, focused] : cases)
    {
        SCOPED_TRACE(name);
        ui.ShowControls(controls);
        ui.controller.HideNavigation(!treeShown);
        area.EnableAction(1, true);
        // The order matters: the area can only know where the user was if that window has the
        // focus just before the button takes it.
        SetFocus(userWasAt());
        SetFocus(Button(L"A"));

        area.EnableAction(1, false);
        EXPECT_EQ(GetFocus(), focused());
        for (const BYTE key : {VK_SPACE, VK_RETURN})
            PressKey(key);
        // The list is not cleared between rounds, so a press in an earlier case would show here
        // too.
        EXPECT_THAT(ui.model.actions, IsEmpty());
        ui.controller.HideNavigation(false);
    }
    // A is still disabled from the last round, so Tab must skip it and reach B.
    SetFocus(area.Hwnd());
    PressKey(VK_TAB);
    EXPECT_EQ(GetFocus(), Button(L"B"));
}

TEST_F(ActionArea, EnterClicksTheFocusedButtonOnceAndEscapeClicksNone)
{
    // Dialog key handling turns Escape into IDCANCEL and can turn Enter into IDOK, so buttons with
    // these very ids would reveal a key that went to the wrong one.
    for (const int id : {0, IDOK, IDCANCEL, 7})
        area.AddActionDefaultSize(id, std::to_wstring(id), Right);
    SetFocus(Button(L"7"));

    PressKey(VK_ESCAPE);
    PressKey(VK_RETURN);

    EXPECT_THAT(ui.model.actions, ElementsAre(Action{7}));
}

TEST_F(ActionArea, AButtonMayGoInsideItsOwnClick)
{
    // Closing comes last, since the other rounds still need the area to add their button to.
    const std::function<void()> endings[] = {[&] { area.RemoveAction(1); }, [&] { area.RemoveAllActions(); },
                                             [&] { ui.Close(); }};
    for (const auto& ending : endings)
    {
        area.AddActionDefaultSize(1, L"Go", Right);
        const HWND button = Button(L"Go");
        ui.model.InNextEvent(ending);
        ClickMouse(button, ClientRect(button));
        // Waits on the handle taken before the click, as the window may go only after the click
        // has been handled.
        ASSERT_TRUE(PumpUntil([&] { return !IsWindow(button); }));
    }
}

TEST_F(ActionArea, LogoIsFittedAndTransparentAndPushesTheLeftButtonsAside)
{
    const int height = area.GetHeight() - 20;
    EXPECT_TRUE(area.SetLogo(BitmapFile{{80, 2 * height}, Blue, Red}.Path()));
    EXPECT_FALSE(area.SetLogo(L"missing.bmp"));
    // The failed load above must leave the first logo in place.
    EXPECT_EQ(PixelAt(area.Hwnd(), {30, 2}), Red);

    area.AddActionDefaultSize(1, L"A", Left);

    const COLORREF background = GetSysColor(COLOR_BTNFACE);
    // The bitmap is halved to fit the height, so 80 becomes 40 wide: it spans x 10 to 49, and the
    // button follows 13 further on, at 10 + 40 + 13 = 63.
    EXPECT_EQ(LeftOf(L"A"), 63);
    EXPECT_EQ(PixelAt(area.Hwnd(), {30, 2}), background);
    // This point lies inside the logo, yet the background shows through.
    EXPECT_EQ(PixelAt(area.Hwnd(), {15, 15}), background);
    EXPECT_EQ(PixelAt(area.Hwnd(), {49, 9 + height}), Red);
    EXPECT_EQ(PixelAt(area.Hwnd(), {49, 10 + height}), background);
}

TEST_F(ActionArea, CaptionTakesThePlaceOfTheLogo)
{
    area.AddActionDefaultSize(1, L"A", Left);
    area.SetLogo(BitmapFile{{40, 10}, White, Red}.Path());
    LOGFONTW font = DescribeFont(DefaultGuiFont());
    area.SetCaption(L"HHHHHH", font, Blue);

    // Changed only after SetCaption, so the expected width holds only if the area fits the font to
    // its own height whatever height it was given.
    font.lfHeight = area.GetHeight() - 20;
    const int width = MeasureText(area.Hwnd(), L"HHHHHH", UniqueFont{CreateFontIndirectW(&font)}.get()).cx;
    EXPECT_EQ(LeftOf(L"A"), width + 3 + 23);
    std::vector<COLORREF> row;
    // These columns are where the logo would be, and the upright strokes of the H cross the row,
    // so blue must turn up.
    for (int x = 10; x < 50; ++x)
        row.push_back(PixelAt(area.Hwnd(), {x, 19}));
    EXPECT_THAT(row, testing::AllOf(testing::Contains(Blue), testing::Not(testing::Contains(Red))));

    area.SetCaption(L"", font, Blue);
    // An empty caption frees the space, and the replaced logo does not come back to claim it.
    EXPECT_EQ(LeftOf(L"A"), 10);
}

TEST_F(ActionArea, HelpHereAndInTheTreeIsAboutTheCurrentView)
{
    const HELPINFO request{.cbSize = sizeof request, .dwContextId = 5};
    Send(area.Hwnd(), WM_HELP, 0, &request);
    ui.ShowControls(L"");
    SetWindowContextHelpId(ui.ViewWindow(), 77);
    Send(area.Hwnd(), WM_HELP, 0, &request);
    Send(ui.Tree(), WM_HELP, 0, &request);

    using testing::Pair;
    // With no view shown the request's own context id 5 is passed on; afterwards the view's 77
    // replaces it, whether the area or the tree was asked.
    EXPECT_THAT(ui.model.helpRequests, ElementsAre(Pair(0, 5), Pair(1, 77), Pair(1, 77)));
}

} // namespace
} // namespace zelvan::test
