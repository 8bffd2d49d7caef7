#pragma once

#include <memory>
#include <utility>

namespace zelvan
{

// Marks that code of this module is on the stack. Every way in opens one: window procedures, hook procedures and COM
// methods. Whoever we call may call back and tear down the very objects that are calling, so such objects are not
// deleted on the spot but handed to DestroyLater, and live until the outermost scope ends.
class CallScope
{
public:
    CallScope() noexcept;
    ~CallScope();
    CallScope(const CallScope&) = delete;
    CallScope& operator=(const CallScope&) = delete;
};

// Objects go in the order in which they were handed over; at once when no scope is open.
void DestroyLater(std::shared_ptr<void> object);

// Runs the action and answers whether it ended without an exception.
template <class Action>
bool IgnoreFailure(Action&& action) noexcept
{
    try
    {
        std::forward<Action>(action)();
        return true;
    }
    catch (...)
    {
        return false;
    }
}

// For the body of a procedure that the system calls: opens a CallScope and lets no exception out.
template <class Action>
bool CallbackBoundary(Action&& action) noexcept
{
    const CallScope scope;
    return IgnoreFailure(std::forward<Action>(action));
}

} // namespace zelvan
