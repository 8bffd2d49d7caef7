#pragma once

#include "framework/core/views/ApplicationViewBase.h"

namespace zelvan::online
{

class CEditModel;

// A view that is never shown or registered: its window only serves the timer of the cyclic refresh.
class CTimerView final : public CApplicationViewBase
{
public:
    explicit CTimerView(CEditModel& owner);

    // A timer that is running starts its period anew.
    void StartCyclicTimer(long milliseconds);
    void StopCyclicTimer();

private:
    MessageResult OnMessage(const Message& message) override;

    CEditModel& m_owner;
    bool m_running = false;
};

} // namespace zelvan::online
