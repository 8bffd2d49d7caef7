#include "platform/win/SystemControl.h"

#include <algorithm>

namespace zelvan
{

MessageResult SystemControl::OnMessage(const Message& message)
{
    ++m_depth;
    return LeaveSystemCode(CallDefault(message));
}

MessageResult SystemControl::Part::OnMessage(const Message& message)
{
    if (const MessageResult handled = m_control.OnPartMessage(message))
        return handled;
    ++m_control.m_depth;
    return m_control.LeaveSystemCode(CallDefault(message));
}

LRESULT SystemControl::LeaveSystemCode(LRESULT result)
{
    if (--m_depth == 0)
    {
        for (auto& action : std::exchange(m_waiting, {}))
            WhenSettled(std::move(action));
    }
    return result;
}

void SystemControl::WhenSettled(std::function<void()> action)
{
    if (m_depth > 0)
        m_waiting.push_back(std::move(action));
    else if (Hwnd())
        action();
}

void SystemControl::WatchPart(HWND window)
{
    if (!window || FromHwnd(window))
        return;
    // Some controls make their pop-up anew each time.
    const auto unused = std::ranges::find(m_parts, nullptr, &Part::Hwnd);
    (unused != m_parts.end() ? *unused : m_parts.emplace_back(*this)).Subclass(window);
}

} // namespace zelvan
