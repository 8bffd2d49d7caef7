/*
 * Turns the WM_TIMER messages of its own window into CyclicRead calls on the edit model. Starting
 * a timer first stops the one that runs, and m_running records whether there is one to kill.
 */
#include "online/TimerView.h"

#include "online/EditModel.h"
#include "online/Resources.h"

namespace zelvan::online
{
namespace
{

constexpr UINT_PTR CyclicRefreshTimerId = 10;

} // namespace

CTimerView::CTimerView(CEditModel& owner) : CApplicationViewBase{IDD_TIMER_VIEW}, m_owner{owner} {}

void CTimerView::StartCyclicTimer(long milliseconds)
{
    StopCyclicTimer();
    // Without a window the timer would be the thread's, and stay.
    m_running = Hwnd() && SetTimer(Hwnd(), CyclicRefreshTimerId, milliseconds, nullptr);
}

void CTimerView::StopCyclicTimer()
{
    // The flag is cleared whether or not a window exists, so a second stop does nothing.
    if (std::exchange(m_running, false) && Hwnd())
        KillTimer(Hwnd(), CyclicRefreshTimerId);
}

MessageResult CTimerView::OnMessage(const Message& message)
{
    if (message.id != WM_TIMER)
        return CApplicationViewBase::OnMessage(message);
    m_owner.CyclicRead();
    return 0;
}

} // namespace zelvan::online
