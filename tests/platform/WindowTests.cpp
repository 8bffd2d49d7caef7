/*
 * Checks the window base class where object and window have different lifetimes: superclassing,
 * subclassing, exceptions in handlers, deletion inside a handler and objects retired until
 * handlers return. A window whose handler is a replaceable function lets each test script what
 * happens during a message. Messages are sent, not posted, so a handler has finished by the time
 * the next line checks its effect.
 */
#include "platform/CallScope.h"
#include "tests/support/Desktop.h"

#include <gtest/gtest.h>

namespace zelvan::test
{
namespace
{

struct ScriptedWindow : Window
{
    std::function<MessageResult(const Message&)> onMessage;
    int reflectedClicks = 0;

    MessageResult OnMessage(const Message& message) override
    {
        // Runs a copy, because the handler may delete this window, and the stored function with
        // it, while it is still running.
        const auto handler = onMessage;
        return handler ? handler(message) : NotHandled;
    }

    MessageResult OnReflected(const Message& message) override
    {
        // Adds 1 for a click and 0 for any other reflected message.
        reflectedClicks += message.IsCommand(BN_CLICKED);
        return NotHandled;
    }
};

TEST(Window, SuperclassedControlWorksAndGetsItsOwnNotifications)
{
    const TopWindow top;
    ScriptedWindow box;
    ASSERT_TRUE(box.CreateHwnd({.parent = top.Hwnd(),
                                .className = WC_BUTTONW,
                                .style = WS_CHILD | WS_VISIBLE | BS_AUTOCHECKBOX,
                                .bounds = RectAt(5, 6, 70, 20)}));
    Click(box.Hwnd());

    EXPECT_EQ(Send(box.Hwnd(), BM_GETCHECK), BST_CHECKED);
    EXPECT_EQ(box.reflectedClicks, 1);
    EXPECT_EQ(Bounds(box.Hwnd()), RectAt(5, 6, 70, 20));
}

TEST(Window, ExceptionDoesNotLeaveTheWindowProcedure)
{
    const TopWindow top;
    ScriptedWindow window;
    window.CreateHwnd({.parent = top.Hwnd()});
    window.onMessage = [](const Message&) -> MessageResult { throw std::runtime_error{"failed"}; };

    // The sender gets 0 for the message whose handler threw, and the window can still be destroyed
    // in the normal way.
    EXPECT_EQ(Send(window.Hwnd(), WM_APP), 0);
    window.DestroyHwnd();
    EXPECT_EQ(window.Hwnd(), nullptr);
}

TEST(Window, MayBeDeletedInsideItsOwnHandler)
{
    const TopWindow top;
    auto window = std::make_unique<ScriptedWindow>();
    window->CreateHwnd({.parent = top.Hwnd(), .className = WC_EDITW});
    const HWND edit = window->Hwnd();
    // Installed after creation, so that the messages sent while the window is being made do not
    // delete it.
    window->onMessage = [&](const Message&) {
        window.reset();
        return NotHandled;
    };

    // The object is gone when the handler returns, so the dispatching code must not touch it
    // afterwards. Deleting the object also destroys the edit control.
    Send(edit, WM_CHAR, L'x');
    EXPECT_FALSE(IsWindow(edit));
}

TEST(Window, SubclassedWindowOutlivesTheObject)
{
    const TopWindow top;
    const HWND edit = CreateChild({.parent = top.Hwnd(), .className = WC_EDITW, .bounds = RectAt(0, 0, 90, 20)});
    {
        ScriptedWindow filter;
        filter.onMessage = [](const Message& message) { return message.id == WM_CHAR ? MessageResult{0} : NotHandled; };
        ASSERT_TRUE(filter.Subclass(edit));
        // The filter answers this character itself, so it never reaches the edit control. The next
        // one, sent after the filter is gone, does.
        Send(edit, WM_CHAR, L'a');
    }
    Send(edit, WM_CHAR, L'b');
    EXPECT_EQ(GetText(edit), L"b");
}

TEST(Window, RetiredObjectLivesUntilTheOutermostHandlerReturns)
{
    const TopWindow top;
    ScriptedWindow window;
    window.CreateHwnd({.parent = top.Hwnd()});
    auto object = std::make_shared<int>();
    const std::weak_ptr<int> watched = object;
    window.onMessage = [&](const Message& message) -> MessageResult {
        if (message.id == WM_APP + 1)
            DestroyLater(std::move(object));
        else if (message.id == WM_APP)
            Send(window.Hwnd(), WM_APP + 1);
        // The outer handler gets here after the nested one has retired the object. The answer 1
        // means that the object was still alive then; it may go only when the outer handler has
        // returned.
        return watched.expired() ? 0 : 1;
    };

    EXPECT_EQ(Send(window.Hwnd(), WM_APP), 1);
    EXPECT_TRUE(watched.expired());
}

} // namespace
} // namespace zelvan::test
