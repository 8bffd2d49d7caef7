#pragma once

#include <windows.h>

namespace zelvan
{

class CToolTip;

// A tooltip shows tips only when it sees the mouse messages of its tools, and the host does not pass them on.
// This relay does, with one message hook for all user interfaces of the module.
class CToolTipManager
{
public:
    CToolTipManager() = delete;

    // Each installation that answered true needs exactly one uninstallation. The last one removes the hook; the
    // tooltips stay registered and are relayed to again from the next installation on.
    static bool InstallToolTipHook();
    static void UninstallToolTipHook();

    // The tooltip gets the mouse messages of the owner's descendants. False when it is registered already.
    static bool AddToolTip(HWND owner, const CToolTip& toolTip);
    // False when it is not registered.
    static bool RemoveToolTip(const CToolTip& toolTip);

private:
    static LRESULT CALLBACK GetMsgProc(int code, WPARAM wParam, LPARAM lParam) noexcept;
};

} // namespace zelvan
