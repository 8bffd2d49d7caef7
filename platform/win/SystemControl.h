#pragma once

#include "platform/win/Window.h"

#include <functional>
#include <list>
#include <vector>

namespace zelvan
{

// A control of the system whose own code goes on using its data after it has notified its parent, and so does not
// survive being destroyed inside the notification. Whatever may destroy it goes through WhenSettled.
//
// A derived class hands the messages that it does not consume to this class's OnMessage. Its owner never deletes it
// from inside a handler, but uses DestroyLater.
class SystemControl : public Window
{
protected:
    MessageResult OnMessage(const Message& message) override;

    // Runs the action as soon as the system's code for this control has returned, which is still within the handling
    // of the key or click. The action is dropped if the window is gone by then.
    void WhenSettled(std::function<void()> action);

    // For a window of the control that gets input of its own, such as a pop-up list: its code counts as the control's.
    void WatchPart(HWND window);
    virtual MessageResult OnPartMessage(const Message&) { return NotHandled; }

private:
    class Part : public Window
    {
    public:
        explicit Part(SystemControl& control) : m_control{control} {}

    private:
        MessageResult OnMessage(const Message& message) override;

        SystemControl& m_control;
    };

    LRESULT LeaveSystemCode(LRESULT result);

    std::list<Part> m_parts;
    std::vector<std::function<void()>> m_waiting;
    int m_depth = 0;
};

} // namespace zelvan
