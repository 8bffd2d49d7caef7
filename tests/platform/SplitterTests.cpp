/*
 * Checks how a splitter shares its room between two panes, and how it handles dragging, focus and
 * the notifications of its children. The fixture puts the bar at 100 in a window of 400 by 100,
 * and the expected numbers in the tests start from that. Mouse messages are sent straight to the
 * splitter, so the real cursor plays no part.
 */
#include "platform/win/Splitter.h"
#include "tests/support/Desktop.h"

#include <gtest/gtest.h>

namespace zelvan::test
{
namespace
{

class SplitterTest : public testing::Test
{
protected:
    SplitterTest()
    {
        splitter.CreateHwnd(
            {.parent = top.Hwnd(), .style = WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, .bounds = RectAt(0, 0, 400, 100)});
        left = CreateChild({.parent = splitter.Hwnd(), .className = WC_STATICW});
        right = CreateChild({.parent = splitter.Hwnd(), .className = WC_STATICW});
        splitter.SetPane(Splitter::LeftPane, left);
        splitter.SetPane(Splitter::RightPane, right);
        splitter.SetBarPosition(100);
        PumpMessages();
    }

    // The position is in the splitter's client coordinates; 50 is halfway down its height of 100.
    void Mouse(UINT message, int x) { Send(splitter.Hwnd(), message, 0, MAKELPARAM(x, 50)); }

    TopWindow top;
    Splitter splitter;
    HWND left;
    HWND right;
};

TEST_F(SplitterTest, PanesKeepTheirProportionThroughAnySize)
{
    EXPECT_EQ(Bounds(left), RectAt(0, 0, 100, 100));
    // The bar takes the 4 pixels from 100 to 104, which leaves 400 - 104 = 296.
    EXPECT_EQ(Bounds(right), RectAt(104, 0, 296, 100));

    // Passing through an empty size must not lose the proportion: 100 of 400 becomes 150 of 600.
    SetBounds(splitter.Hwnd(), {});
    SetBounds(splitter.Hwnd(), RectAt(0, 0, 600, 80));
    EXPECT_EQ(Bounds(left), RectAt(0, 0, 150, 80));
    EXPECT_EQ(Bounds(right), RectAt(154, 0, 446, 80));

    // A negative position asks for two panes of equal width.
    splitter.SetBarPosition(-1);
    EXPECT_EQ(Width(Bounds(left)), Width(Bounds(right)));
}

TEST_F(SplitterTest, DragMovesAnOutlineAndThePanesFollowOnRelease)
{
    // Takes x in the splitter's coordinates; the right pane starts at 104, so that is taken off to
    // read the pane's own pixel.
    const auto colorAt = [&](int x) { return GetPixel(WindowDC{right}, x - 104, 50); };
    const COLORREF background = colorAt(201);
    // Pressing at 102 grips the bar 2 pixels from its left edge, so moving to 202 puts the outline
    // at 200 and over the pixel at 201. The move to 252 must then restore that pixel, while the
    // panes stay as they were until release.
    Mouse(WM_LBUTTONDOWN, 102);
    Mouse(WM_MOUSEMOVE, 202);
    EXPECT_NE(colorAt(201), background);
    Mouse(WM_MOUSEMOVE, 252);
    EXPECT_EQ(colorAt(201), background);
    EXPECT_EQ(Width(Bounds(left)), 100);

    Mouse(WM_LBUTTONUP, 252);
    EXPECT_EQ(Width(Bounds(left)), 250);
    EXPECT_EQ(GetCapture(), nullptr);

    // The bar stays within reach.
    Mouse(WM_LBUTTONDOWN, 251);
    Mouse(WM_MOUSEMOVE, 900);
    Mouse(WM_LBUTTONUP, 900);
    // The pointer went past the right edge, and the bar stops where its own width still fits: 400
    // - 4 = 396.
    EXPECT_EQ(splitter.GetBarPosition(), 400 - Splitter::BarWidth);
}

TEST_F(SplitterTest, OnlyACompletedDragOfTheBarMovesIt)
{
    // None of this may move the bar: a double click on it, then a press at 300, which is outside
    // the bar at 100 to 104.
    Mouse(WM_LBUTTONDBLCLK, 101);
    Mouse(WM_LBUTTONDOWN, 300);
    Mouse(WM_MOUSEMOVE, 200);
    Mouse(WM_LBUTTONUP, 200);

    Mouse(WM_LBUTTONDOWN, 101);
    Mouse(WM_MOUSEMOVE, 200);
    // Losing the capture cancels the drag, so the button release that follows has nothing to
    // complete.
    ReleaseCapture();
    Mouse(WM_LBUTTONUP, 200);
    EXPECT_EQ(splitter.GetBarPosition(), 100);
}

TEST_F(SplitterTest, SinglePaneTakesAllTheRoomUntilBothAreShownAgain)
{
    splitter.SetSinglePane(Splitter::RightPane);
    EXPECT_FALSE(IsWindowVisible(left));
    EXPECT_EQ(Bounds(right), RectAt(0, 0, 400, 100));

    // Both panes return with the bar at its former 100, so that position must survive the
    // single-pane state.
    splitter.SetSinglePane(std::nullopt);
    EXPECT_TRUE(IsWindowVisible(left));
    EXPECT_EQ(Bounds(right), RectAt(104, 0, 296, 100));
}

TEST_F(SplitterTest, DestroyedPaneCountsAsEmpty)
{
    DestroyWindow(right);
    EXPECT_EQ(splitter.GetPane(Splitter::RightPane), nullptr);
    // Laying out again with one pane gone must still size the other.
    splitter.SetBarPosition(50);
    EXPECT_EQ(Width(Bounds(left)), 50);
}

// The focus that the splitter gets goes on to a pane that is shown and takes input, but not back into the pane that
// handed it over, as one does that is being destroyed.
TEST_F(SplitterTest, PassesTheFocusToAPaneThatTakesItButNotBackWhereItCameFrom)
{
    // An edit field within the pane, to show that focus coming from any depth counts as coming
    // from that pane.
    const HWND inRight = CreateChild({.parent = right, .className = WC_EDITW});
    const struct
    {
        const char* name;
        bool leftOff;
        HWND from;
        HWND focused;
    } cases[] = {
        {"from outside", false, top.Hwnd(), left},
        {"the left pane disabled", true, top.Hwnd(), right},
        {"from the left pane", false, left, right},
        {"from inside the right pane", false, inRight, left},
        {"from the right, the left pane disabled", true, inRight, splitter.Hwnd()},
    };
    for (const auto& [name, leftOff, from, focused] : cases)
    {
        SCOPED_TRACE(name);
        // Set in every case, so that a pane disabled by one case is enabled again for the next.
        EnableWindow(left, !leftOff);
        SetFocus(from);
        SetFocus(splitter.Hwnd());
        EXPECT_EQ(GetFocus(), focused);
    }
}

TEST_F(SplitterTest, NotificationsOfAPaneComeBackThroughTheParent)
{
    struct Pane : Window
    {
        // Returning the message's own number lets the sender see that the message was reflected
        // and that the result came back.
        MessageResult OnReflected(const Message& message) override { return message.id; }
    } pane;
    pane.CreateHwnd({.parent = splitter.Hwnd()});

    // WM_NOTIFY names its sender in the header, while WM_COMMAND below carries the handle in
    // lParam.
    const NMHDR header{pane.Hwnd()};
    EXPECT_EQ(Send(splitter.Hwnd(), WM_NOTIFY, 0, &header), WM_NOTIFY);
    EXPECT_EQ(Send(splitter.Hwnd(), WM_COMMAND, 0, pane.Hwnd()), WM_COMMAND);
}

} // namespace
} // namespace zelvan::test
