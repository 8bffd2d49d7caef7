#pragma once

#include "platform/win/Window.h"

#include <functional>
#include <vector>

namespace zelvan
{

// A superclassed common control whose notifications may end in its items being deleted, or in its window being
// destroyed. The control's own code goes on using both after it has notified, so such work waits until that code has
// returned; it is still done before the message that caused it is answered.
//
// The object must outlive the messages of its window: see DestroyLater.
class CommonControl : public Window
{
protected:
    // Passes the message to the control. A derived class ends its own OnMessage here.
    MessageResult OnMessage(const Message& message) override;

    // Runs the action as soon as none of the control's code is on the stack.
    void WhenIdle(std::function<void()> action);
    // Keeps such actions waiting until all of the steps are done. The steps do not throw.
    void WithoutInterruption(const std::function<void()>& steps);

private:
    void RunWaitingActions();

    int m_busy = 0;
    std::vector<std::function<void()>> m_waiting;
};

} // namespace zelvan
