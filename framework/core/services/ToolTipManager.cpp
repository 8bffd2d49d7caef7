#include "framework/core/services/ToolTipManager.h"

#include "framework/core/services/ToolTip.h"
#include "platform/win/MessageHook.h"

#include <map>

namespace zelvan
{
namespace
{

std::map<const CToolTip*, HWND> g_owners;
UniqueHook g_hook;
int g_users = 0;

void Relay(MSG& message)
{
    if (message.message < WM_MOUSEMOVE || message.message > WM_XBUTTONDBLCLK)
        return;

    for (const auto& [toolTip, owner] : g_owners)
    {
        if (IsChild(owner, message.hwnd))
        {
            Send(toolTip->Hwnd(), TTM_RELAYEVENT, 0, &message);
            return;
        }
    }
}

} // namespace

bool CToolTipManager::InstallToolTipHook()
{
    if (!g_hook)
        g_hook = InstallMessageHook(GetMsgProc);
    if (!g_hook)
        return false;

    ++g_users;
    return true;
}

void CToolTipManager::UninstallToolTipHook()
{
    if (g_users > 0 && --g_users > 0)
        return;

    // The tooltips stay registered: a control may have registered its own before its first installation, and each
    // tooltip leaves the relay itself.
    g_hook.reset();
}

bool CToolTipManager::AddToolTip(HWND owner, const CToolTip& toolTip)
{
    return g_owners.try_emplace(&toolTip, owner).second;
}

bool CToolTipManager::RemoveToolTip(const CToolTip& toolTip)
{
    return g_owners.erase(&toolTip) != 0;
}

LRESULT CALLBACK CToolTipManager::GetMsgProc(int code, WPARAM wParam, LPARAM lParam) noexcept
{
    return RunMessageHook(code, wParam, lParam, Relay);
}

} // namespace zelvan
