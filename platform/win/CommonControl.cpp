#include "platform/win/CommonControl.h"

#include "platform/CallScope.h"

namespace zelvan
{

MessageResult CommonControl::OnMessage(const Message& message)
{
    LRESULT result = 0;
    WithoutInterruption([&] { result = CallDefault(message); });
    return result;
}

void CommonControl::WhenIdle(std::function<void()> action)
{
    m_waiting.push_back(std::move(action));
    RunWaitingActions();
}

void CommonControl::WithoutInterruption(const std::function<void()>& steps)
{
    ++m_busy;
    steps();
    --m_busy;
    RunWaitingActions();
}

void CommonControl::RunWaitingActions()
{
    if (m_busy > 0)
        return;

    const CallScope scope;
    for (const auto& action : std::exchange(m_waiting, {}))
    {
        if (Hwnd())
            IgnoreFailure(action);
    }
}

} // namespace zelvan
