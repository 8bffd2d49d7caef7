#include "framework/core/services/TabNavigationHook.h"

#include "platform/win/MessageHook.h"
#include "platform/win/WindowFunctions.h"

#include <algorithm>
#include <map>

namespace zelvan
{
namespace
{

constexpr UINT LastKeyMessage = 0x0108;

std::map<const CTabNavigationHook*, std::array<HWND, CTabNavigationHook::SlotCount>> g_registry;
UniqueHook g_hook;

void LeaveRegistry(const CTabNavigationHook* owner)
{
    g_registry.erase(owner);
    if (g_registry.empty())
        g_hook.reset();
}

bool IsSlot(int slot)
{
    return slot >= 0 && slot < CTabNavigationHook::SlotCount;
}

bool IsHeld(int virtualKey)
{
    return GetKeyState(virtualKey) < 0;
}

bool IsKeyDown(const MSG& key, WPARAM virtualKey)
{
    return key.message == WM_KEYDOWN && key.wParam == virtualKey;
}

bool HasChildren(HWND window)
{
    return GetWindow(window, GW_CHILD) != nullptr;
}

// Whether the dialog manager would turn the key into a click on the area's default, OK or Cancel button. Our areas
// have none, so it would hit whichever button happens to look like one.
bool WouldClickAnotherButton(const MSG& key)
{
    const bool accepts = IsKeyDown(key, VK_RETURN) || IsKeyDown(key, VK_EXECUTE);
    const bool cancels = IsKeyDown(key, VK_ESCAPE) || IsKeyDown(key, VK_CANCEL);
    if (!accepts && !cancels)
        return false;

    const LRESULT takesItItself = DLGC_WANTMESSAGE | (accepts ? DLGC_DEFPUSHBUTTON : 0);
    return !(Send(key.hwnd, WM_GETDLGCODE, key.wParam, &key) & takesItItself);
}

bool HandleDialogKey(HWND area, MSG& key)
{
    if (WouldClickAnotherButton(key))
        return true;
    if (HasChildren(area))
        return IsDialogMessageW(area, &key);

    // Given a window without children, the dialog manager may look for mnemonics among that window's neighbours.
    TranslateMessage(&key);
    DispatchMessageW(&key);
    return true;
}

void ScrollFocusIntoView()
{
    if (const HWND focus = GetFocus())
        Send(GetParent(focus), UM_ENSURE_VISIBLE, focus);
}

} // namespace

CTabNavigationHook::~CTabNavigationHook()
{
    LeaveRegistry(this);
}

bool CTabNavigationHook::RegisterTabArea(int slot, HWND area)
{
    if (!IsSlot(slot) || !InstallHook())
        return false;

    g_registry[this][slot] = area;
    return true;
}

void CTabNavigationHook::UnregisterTabArea(int slot)
{
    const auto entry = g_registry.find(this);
    if (!IsSlot(slot) || entry == g_registry.end())
        return;

    entry->second[slot] = nullptr;
    if (std::ranges::none_of(entry->second, IsWindow))
        LeaveRegistry(this);
}

bool CTabNavigationHook::InstallHook()
{
    if (!g_hook)
        g_hook = InstallMessageHook(GetMsgProc);
    return g_hook != nullptr;
}

LRESULT CALLBACK CTabNavigationHook::GetMsgProc(int code, WPARAM wParam, LPARAM lParam) noexcept
{
    return RunMessageHook(code, wParam, lParam, OnQueuedMessage);
}

void CTabNavigationHook::OnQueuedMessage(MSG& message)
{
    if (message.message < WM_KEYDOWN || message.message > LastKeyMessage || !message.hwnd)
        return;

    for (const auto& [owner, areas] : g_registry)
    {
        for (int slot = 0; slot < SlotCount; ++slot)
        {
            if (areas[slot] != message.hwnd && !IsChild(areas[slot], message.hwnd))
                continue;

            // Handling a key may change the registry: it works on a copy, and the search ends here.
            if (HandleKey(areas, slot, message))
                message = {.message = WM_NULL, .time = message.time, .pt = message.pt};
            return;
        }
    }
}

bool CTabNavigationHook::HandleKey(Areas areas, int slot, MSG key)
{
    const bool isTab = IsKeyDown(key, VK_TAB);
    const bool changedArea = isTab && !IsHeld(VK_CONTROL) && TabToOtherArea(areas, slot, key.hwnd);
    if (!changedArea && !HandleDialogKey(areas[slot], key))
        return false;

    if (isTab)
        ScrollFocusIntoView();
    return true;
}

bool CTabNavigationHook::TabToOtherArea(const Areas& areas, int slot, HWND from)
{
    const bool backwards = IsHeld(VK_SHIFT);
    const TabStops own = GetFirstAndLastTabStop(areas[slot]);
    if (IsUsableArea(areas[slot]) && from != (backwards ? own.first : own.last))
        return false;

    const std::optional<int> target = backwards ? PreviousUsableArea(areas, slot) : NextUsableArea(areas, slot);
    if (!target)
        return false;

    // The field that loses the focus commits, which may change the target's tab stops: look for them afterwards.
    SetFocus(areas[*target]);
    const TabStops stops = GetFirstAndLastTabStop(areas[*target]);
    if (const HWND stop = backwards ? stops.last : stops.first)
        SetFocus(stop);
    return true;
}

std::optional<int> CTabNavigationHook::NextUsableArea(const Areas& areas, int slot)
{
    return FindUsableArea(areas, slot, 1);
}

std::optional<int> CTabNavigationHook::PreviousUsableArea(const Areas& areas, int slot)
{
    return FindUsableArea(areas, slot, -1);
}

// Goes round once, so the starting slot is the last candidate.
std::optional<int> CTabNavigationHook::FindUsableArea(const Areas& areas, int slot, int step)
{
    for (int tried = 0; tried < SlotCount; ++tried)
    {
        slot = (slot + step + SlotCount) % SlotCount;
        if (IsUsableArea(areas[slot]))
            return slot;
    }
    return std::nullopt;
}

CTabNavigationHook::TabStops CTabNavigationHook::GetFirstAndLastTabStop(HWND area)
{
    // Windows and Wine disagree on what GetNextDlgTabItem answers for a window without children.
    if (!HasChildren(area))
        return IsTabStop(area) ? TabStops{area, area} : TabStops{};

    const HWND first = GetNextDlgTabItem(area, nullptr, FALSE);
    const HWND last = GetNextDlgTabItem(area, first, TRUE);
    return {first, last ? last : first};
}

bool CTabNavigationHook::IsTabStop(HWND window)
{
    return IsWindowVisible(window) && IsWindowEnabled(window) && HasStyle(window, WS_TABSTOP);
}

bool CTabNavigationHook::IsUsableArea(HWND area)
{
    if (!IsWindowVisible(area))
        return false;

    const TabStops stops = GetFirstAndLastTabStop(area);
    return IsTabStop(stops.first) || IsTabStop(stops.last);
}

} // namespace zelvan
