#include "framework/core/api/Resources.h"
#include "framework/core/services/AtlButtonBase.h"
#include "framework/core/services/TabNavigationHook.h"
#include "tests/support/Desktop.h"

#include <gmock/gmock.h>

namespace zelvan::test
{
namespace
{

using testing::ElementsAre;
using testing::IsEmpty;

constexpr DWORD TabStop = WS_CHILD | WS_VISIBLE | WS_TABSTOP;

class Area : public Window
{
public:
    explicit Area(HWND parent)
    {
        CreateDialogHwnd(IDD_GENERIC_VIEW, parent);
        SetShown(Hwnd(), true);
    }

    HWND Add(const wchar_t* className, DWORD style = TabStop, int id = 0)
    {
        return CreateChild(
            {.parent = Hwnd(), .className = className, .style = style, .bounds = RectAt(0, 0, 80, 60), .id = id});
    }

    std::vector<HWND> clicked;
    std::vector<HWND> scrolledTo;
    std::function<void()> onFieldLeft;

private:
    MessageResult OnMessage(const Message& message) override
    {
        if (message.IsCommand(BN_CLICKED))
            clicked.push_back(message.CommandSource());
        else if (message.IsCommand(EN_KILLFOCUS) && onFieldLeft)
            std::exchange(onFieldLeft, {})();
        else if (message.id == UM_ENSURE_VISIBLE)
            scrolledTo.push_back(reinterpret_cast<HWND>(message.wParam));
        return NotHandled;
    }
};

class TabNavigation : public testing::Test
{
protected:
    TabNavigation()
    {
        apply.CreateButton(actions.Hwnd(), RectAt(0, 0, 80, 20), TabStop);
        close.CreateButton(actions.Hwnd(), RectAt(90, 0, 80, 20), TabStop);
        identification.Add(WC_STATICW, WS_CHILD | WS_VISIBLE);
        hook->RegisterTabArea(eTabAreaNavigation, tree);
        hook->RegisterTabArea(eTabAreaView, view.Hwnd());
        hook->RegisterTabArea(eTabAreaAction, actions.Hwnd());
        hook->RegisterTabArea(eTabAreaIdentification, identification.Hwnd());
    }

    // Where the focus is after each press of Tab.
    static std::vector<HWND> Walk(HWND from, int presses, BYTE modifier = 0)
    {
        SetFocus(from);
        std::vector<HWND> visited;
        while (presses-- > 0)
        {
            PressKey(VK_TAB, modifier);
            visited.push_back(GetFocus());
        }
        return visited;
    }

    // Whether the host's message loop still gets a key that is aimed at the window.
    static bool HostGetsKey(HWND window)
    {
        PumpMessages();
        PostMessageW(window, WM_KEYUP, VK_F9, 0);
        MSG message{};
        PeekMessageW(&message, nullptr, WM_KEYUP, WM_KEYUP, PM_REMOVE);
        return message.message == WM_KEYUP;
    }

    TopWindow top;
    HWND tree = CreateChild({.parent = top.Hwnd(), .className = WC_TREEVIEWW, .style = TabStop});
    Area view{top.Hwnd()};
    Area actions{top.Hwnd()};
    Area identification{top.Hwnd()};
    HWND first = view.Add(WC_EDITW, TabStop | ES_AUTOHSCROLL);
    HWND last = view.Add(WC_EDITW);
    CAtlButtonBase apply;
    CAtlButtonBase close;
    std::unique_ptr<CTabNavigationHook> hook = std::make_unique<CTabNavigationHook>();
};

TEST_F(TabNavigation, TabRunsThroughTreeViewAndActionsAndRoundAgain)
{
    EXPECT_THAT(Walk(tree, 5), ElementsAre(first, last, apply.Hwnd(), close.Hwnd(), tree));
    EXPECT_THAT(view.scrolledTo, ElementsAre(first, last));
    EXPECT_THAT(Walk(tree, 5, VK_SHIFT), ElementsAre(close.Hwnd(), apply.Hwnd(), last, first, tree));
    EXPECT_THAT(Walk(last, 1, VK_CONTROL), ElementsAre(first)) << "Ctrl+Tab stays in its area";
}

TEST_F(TabNavigation, TabReachesTheFieldsOfANestedPage)
{
    Area page{view.Hwnd()};
    SetWindowPos(page.Hwnd(), HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    const HWND upper = page.Add(WC_EDITW);
    const HWND lower = page.Add(WC_EDITW);

    EXPECT_THAT(Walk(last, 3), ElementsAre(upper, lower, apply.Hwnd()));
    EXPECT_THAT(page.scrolledTo, ElementsAre(upper, lower));
    EXPECT_THAT(Walk(apply.Hwnd(), 3, VK_SHIFT), ElementsAre(lower, upper, last));
}

TEST_F(TabNavigation, AreasWithoutAUsableTabStopAreSkipped)
{
    EnableWindow(apply.Hwnd(), FALSE);
    EnableWindow(close.Hwnd(), FALSE);
    EXPECT_THAT(Walk(last, 1), ElementsAre(tree));

    SetShown(tree, false);
    EXPECT_THAT(Walk(last, 1), ElementsAre(first)) << "the only usable area follows itself";

    SetShown(tree, true);
    const Area empty{top.Hwnd()};
    hook->RegisterTabArea(eTabAreaView, empty.Hwnd());
    EXPECT_THAT(Walk(tree, 1), ElementsAre(tree));
    EXPECT_THAT(Walk(empty.Hwnd(), 1), ElementsAre(tree)) << "an empty view is no trap";

    SetShown(tree, false);
    EXPECT_THAT(Walk(empty.Hwnd(), 1), ElementsAre(empty.Hwnd())) << "nowhere to go";
}

TEST_F(TabNavigation, OtherKeysArriveOnce)
{
    SetFocus(first);
    PressKey('A');
    EXPECT_EQ(GetText(first), L"a");

    HTREEITEM items[3];
    for (HTREEITEM& item : items)
    {
        TVINSERTSTRUCTW insert{.hInsertAfter = TVI_LAST};
        item = TreeView_InsertItem(tree, &insert);
    }
    Send(tree, TVM_SELECTITEM, TVGN_CARET, items[0]);
    SetFocus(tree);
    PressKey(VK_DOWN);
    EXPECT_EQ(TreeView_GetSelection(tree), items[1]);
}

TEST_F(TabNavigation, EnterClicksTheFocusedButtonOnceAndShowsItAsTheDefault)
{
    Walk(apply.Hwnd(), 1);
    EXPECT_TRUE(HasStyle(close.Hwnd(), BS_DEFPUSHBUTTON));
    EXPECT_FALSE(HasStyle(apply.Hwnd(), BS_DEFPUSHBUTTON));
    PressKey(VK_RETURN);
    EXPECT_THAT(actions.clicked, ElementsAre(close.Hwnd()));

    const HWND plain = view.Add(WC_BUTTONW, TabStop | BS_DEFPUSHBUTTON, 7);
    SetFocus(plain);
    EXPECT_FALSE(HasStyle(close.Hwnd(), BS_DEFPUSHBUTTON));
    PressKey(VK_RETURN);
    EXPECT_THAT(view.clicked, ElementsAre(plain));
}

TEST_F(TabNavigation, EnterAndEscapeInAFieldClickNoButton)
{
    view.Add(WC_BUTTONW, TabStop | BS_DEFPUSHBUTTON, IDOK);
    view.Add(WC_BUTTONW, TabStop, IDCANCEL);
    SetFocus(first);
    PressKey(VK_RETURN);
    PressKey(VK_ESCAPE);
    EXPECT_THAT(view.clicked, IsEmpty());
}

TEST_F(TabNavigation, EnterAndEscapeStillCloseADroppedList)
{
    const HWND combo = view.Add(WC_COMBOBOXW, TabStop | CBS_DROPDOWNLIST);
    SetFocus(combo);
    for (const BYTE key : {VK_RETURN, VK_ESCAPE})
    {
        Send(combo, CB_SHOWDROPDOWN, TRUE);
        ASSERT_TRUE(Send(combo, CB_GETDROPPEDSTATE));
        PressKey(key);
        EXPECT_FALSE(Send(combo, CB_GETDROPPEDSTATE));
    }
}

TEST_F(TabNavigation, EnterThatWentDownElsewhereDoesNotClick)
{
    // Not keybd_event: Wine may put a key that it holds down back in line with the real keyboard at any time.
    BYTE keys[256] = {};
    keys[VK_RETURN] = 0x80;
    SetFocus(first);
    SetKeyboardState(keys);
    SetFocus(apply.Hwnd());
    keys[VK_RETURN] = 0;
    SetKeyboardState(keys);
    Send(apply.Hwnd(), WM_KEYUP, VK_RETURN);
    EXPECT_THAT(actions.clicked, IsEmpty());

    PressKey(VK_RETURN);
    EXPECT_THAT(actions.clicked, ElementsAre(apply.Hwnd()));
}

TEST_F(TabNavigation, EverythingMayBeDestroyedWhileTabIsHandled)
{
    for (const bool leavingTheArea : {false, true})
    {
        Area doomed{top.Hwnd()};
        const HWND fields[] = {doomed.Add(WC_EDITW), doomed.Add(WC_EDITW)};
        hook = std::make_unique<CTabNavigationHook>();
        hook->RegisterTabArea(eTabAreaView, doomed.Hwnd());
        hook->RegisterTabArea(eTabAreaAction, actions.Hwnd());
        doomed.onFieldLeft = [&] {
            hook.reset();
            doomed.DestroyHwnd();
        };

        Walk(fields[leavingTheArea], 1);
        EXPECT_FALSE(hook);
        EXPECT_TRUE(HostGetsKey(apply.Hwnd()));
    }
}

TEST_F(TabNavigation, EachUserInterfaceKeepsItsOwnAreas)
{
    Area other{top.Hwnd()};
    const HWND field = other.Add(WC_EDITW);
    CTabNavigationHook otherHook;
    EXPECT_FALSE(otherHook.RegisterTabArea(-1, other.Hwnd()));
    EXPECT_FALSE(otherHook.RegisterTabArea(CTabNavigationHook::SlotCount, other.Hwnd()));
    EXPECT_TRUE(HostGetsKey(field));

    ASSERT_TRUE(otherHook.RegisterTabArea(eTabAreaView, other.Hwnd()));
    EXPECT_FALSE(HostGetsKey(field));
    EXPECT_THAT(Walk(field, 1), ElementsAre(field));

    otherHook.UnregisterTabArea(eTabAreaView);
    EXPECT_TRUE(HostGetsKey(field));
    EXPECT_THAT(Walk(last, 1), ElementsAre(apply.Hwnd()));
}

TEST_F(TabNavigation, PeekingAtAKeyLeavesItAlone)
{
    SetFocus(first);
    PostMessageW(first, WM_KEYDOWN, VK_TAB, 0);
    MSG message{};
    PeekMessageW(&message, nullptr, WM_KEYDOWN, WM_KEYDOWN, PM_NOREMOVE);
    EXPECT_EQ(message.hwnd, first);
    EXPECT_EQ(GetFocus(), first);
}

} // namespace
} // namespace zelvan::test
