/*
 * Drives a real scrolling window with two children through resizes, scroll messages, keys, wheel
 * and mouse input. The fixture is itself the window and passes its messages to the scroller, so
 * the tests act on the window or the scroller and then compare the offset with what the user would
 * see. The offset, the children's positions and the scroll bars must agree after each step.
 * Expected values are built from the system's bar width, so they hold for any theme.
 */
#include "platform/win/Scroller.h"
#include "tests/support/Desktop.h"

#include <gtest/gtest.h>

namespace zelvan::test
{
namespace
{

class ScrollerTest : public testing::Test, public Window
{
protected:
    ScrollerTest()
    {
        CreateHwnd({.parent = top.Hwnd(), .bounds = RectAt(10, 10, 200, 100)});
        first = CreateChild({.parent = Hwnd(), .className = WC_STATICW, .bounds = RectAt(5, 5, 50, 20)});
        distant = CreateChild({.parent = Hwnd(), .className = WC_EDITW, .bounds = RectAt(300, 700, 50, 20)});
        scroller.SetContentSize({400, 1000});
    }

    MessageResult OnMessage(const Message& message) override { return scroller.OnMessage(message); }

    void Resize(SIZE size) { SetBounds(Hwnd(), RectAt(10, 10, size.cx, size.cy)); }

    // A child made at (5, 5) lies at (5 - x, 5 - y) once the content is scrolled by (x, y).
    // Checking both children and both bars catches a scroll that updates the number but not the
    // windows, or the reverse.
    void ExpectOffset(POINT offset)
    {
        EXPECT_EQ(scroller.GetOffset(), offset);
        EXPECT_EQ(Bounds(first), RectAt(5 - offset.x, 5 - offset.y, 50, 20));
        EXPECT_EQ(Bounds(distant), RectAt(300 - offset.x, 700 - offset.y, 50, 20));
        EXPECT_EQ((POINT{GetScrollPos(Hwnd(), SB_HORZ), GetScrollPos(Hwnd(), SB_VERT)}), offset);
    }

    const int bar = GetSystemMetrics(SM_CXVSCROLL);
    // The client area of the 200 by 100 window while both bars show. The same thickness is taken
    // off both sides.
    const SIZE page{200 - bar, 100 - bar};
    TopWindow top;
    Scroller scroller{*this};
    HWND first;
    HWND distant;
};

TEST_F(ScrollerTest, BarsComeAndGoWithTheSizeOfTheWindow)
{
    const struct
    {
        SIZE window;
        SIZE client;
    } cases[] = {
        {{400, 1000}, {400, 1000}},           // both bars go, though each keeps the other necessary
        {{400, 999}, {400 - bar, 999 - bar}}, // one bar brings the other
        {{400 + bar, 999}, {400, 999}},       {{399, 1000}, {399 - bar, 1000 - bar}},
        {{399, 1000 + bar}, {399, 1000}},     {{0, 0}, {0, 0}},
        {{400, 1000}, {400, 1000}},
    };
    // The cases run in order on one window, so each starts with the bars that the previous one
    // left. With 399 by 1000 + bar, the horizontal bar takes its thickness from the height and
    // leaves exactly 1000, so no vertical bar is needed.
    for (const auto& [window, client] : cases)
    {
        Resize(window);
        EXPECT_EQ(SizeOf(ClientRect(Hwnd())), client) << testing::PrintToString(window);
    }
}

TEST_F(ScrollerTest, OffsetStaysWithinTheContentAlsoWhileHidden)
{
    for (const bool shown : {true, false})
    {
        SetShown(Hwnd(), shown);
        Resize({200, 100});
        scroller.SetOffset({5000, 5000});
        // The far limit is the content less the client area, so that no empty space shows past the
        // content.
        ExpectOffset({400 - page.cx, 1000 - page.cy});
        Resize({500, 600});
        // At 500 by 600 the whole width fits and x falls to 0, while y is cut to 1000 - 600 = 400.
        ExpectOffset({0, 400});
        scroller.SetOffset({-1, -1});
        ExpectOffset({0, 0});
    }
}

TEST_F(ScrollerTest, ShrinkingContentBringsTheChildrenBack)
{
    scroller.SetOffset({100, 500});
    scroller.SetContentSize({});
    ExpectOffset({0, 0});
    EXPECT_EQ(SizeOf(ClientRect(Hwnd())), (SIZE{200, 100}));
}

TEST_F(ScrollerTest, BarsWheelAndKeysScroll)
{
    Send(Hwnd(), WM_VSCROLL, SB_PAGEDOWN);
    Send(Hwnd(), WM_VSCROLL, SB_LINEUP);
    Send(Hwnd(), WM_HSCROLL, SB_LINERIGHT);
    // One page down less one line up, and one line right, with 16 pixels to a line.
    ExpectOffset({16, page.cy - 16});
    // A scroll message that carries a child's handle is that child's notification and must not
    // move the content.
    Send(Hwnd(), WM_VSCROLL, SB_BOTTOM, first); // a slider among the children
    ExpectOffset({16, page.cy - 16});

    SetFocus(Hwnd());
    PressKey(VK_END);
    ExpectOffset({16, 1000 - page.cy});
    PressKey(VK_HOME);
    PressKey(VK_LEFT);
    ExpectOffset({0, 0});

    // Over a child, and in steps that are each less than a pixel.
    for (int i = 0; i < WHEEL_DELTA; ++i)
        Send(first, WM_MOUSEWHEEL, MAKEWPARAM(0, -1));
    // The 120 messages of -1 add up to one notch of three lines, 48 pixels. Each is worth 0.4
    // pixels, so the remainder has to be carried over or nothing would move.
    ExpectOffset({0, 3 * 16});
}

TEST_F(ScrollerTest, DraggingTheThumbScrolls)
{
    const RECT window = ScreenRect(Hwnd());
    // Just below the arrow button at the top of the vertical bar, where the thumb sits while the
    // offset is 0.
    SetCursorPos(window.right - bar / 2, window.top + bar + 3);
    mouse_event(MOUSEEVENTF_LEFTDOWN, 0, 0, 0, 0);
    // Absolute mouse positions run from 0 to 65535 across the screen, whatever its resolution.
    mouse_event(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE,
                (window.right - bar / 2) * 65536 / GetSystemMetrics(SM_CXSCREEN),
                (window.bottom - bar) * 65536 / GetSystemMetrics(SM_CYSCREEN), 0, 0);
    mouse_event(MOUSEEVENTF_LEFTUP, 0, 0, 0, 0);
    // The input is queued as a whole before any message is pumped, because the scroll bar tracks
    // the drag in a loop of its own until the button is released.
    ASSERT_TRUE(PumpUntil([&] { return scroller.GetOffset().y != 0; }));
    ExpectOffset({0, 1000 - page.cy});
}

TEST_F(ScrollerTest, ChildOutOfSightComesInAtTheEdgeItLiesBeyond)
{
    // Larger than the client area both ways.
    const HWND large = CreateChild({.parent = Hwnd(), .className = WC_STATICW, .bounds = RectAt(10, 300, 250, 150)});
    const struct
    {
        POINT from;
        HWND child;
        POINT to;
    } cases[] = {
        {{0, 0}, distant, {350 - page.cx, 720 - page.cy}}, // below and right: the bottom-right edges
        {{200, 690}, distant, {200, 690}},                 // in sight
        {{200, 710}, distant, {200, 700}},                 // partly above: the top edge
        {{40, 20}, first, {5, 5}},                         // above and left: the top-left edges
        {{0, 0}, large, {10, 300}},                        // too large: its top-left
        {{100, 350}, large, {10, 300}},
        {{5, 305}, large, {10, 300}},
    };
    for (const auto& step : cases)
    {
        SCOPED_TRACE(testing::Message{} << "case " << &step - cases);
        // Each case sets its own start, so none depends on where the previous one ended.
        scroller.SetOffset(step.from);
        scroller.ScrollIntoView(step.child);
        ExpectOffset(step.to);
    }
}

} // namespace
} // namespace zelvan::test
