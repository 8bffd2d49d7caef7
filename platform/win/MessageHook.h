// Looking at the messages that the host's message loop takes from the queue, before it dispatches them.
#pragma once

#include "platform/CallScope.h"
#include "platform/win/Handle.h"
#include "platform/win/ThisModule.h"

namespace zelvan
{

// Hooks the calling thread. Null when the system refuses.
inline UniqueHook InstallMessageHook(HOOKPROC procedure)
{
    return UniqueHook{SetWindowsHookExW(WH_GETMESSAGE, procedure, ThisModule(), GetCurrentThreadId())};
}

// The body of a hook procedure. The handler sees each message once: not while it is only being peeked at.
inline LRESULT RunMessageHook(int code, WPARAM wParam, LPARAM lParam, void (*handler)(MSG&)) noexcept
{
    if (code >= 0 && (wParam & PM_REMOVE))
        CallbackBoundary([&] { handler(*reinterpret_cast<MSG*>(lParam)); });
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

} // namespace zelvan
