#pragma once

#include <windows.h>

#include <array>
#include <optional>

namespace zelvan
{

// The slots of a user interface's areas, in the order in which Tab visits them.
enum ETabArea : int
{
    eTabAreaNavigation = 0,
    eTabAreaView = 1,
    eTabAreaAction = 2,
    eTabAreaIdentification = 4,
};

// Sent to the parent of the window that Tab has focused, with that window in wParam: scroll it into view.
inline constexpr UINT UM_ENSURE_VISIBLE = WM_APP + 0x2710;

// The host runs no dialog keyboard handling for us. A message hook supplies it inside each registered area, and moves
// the focus from area to area. One object stands for one user interface; all of them share the hook.
class CTabNavigationHook
{
public:
    static constexpr int SlotCount = 6;

    CTabNavigationHook() = default;
    CTabNavigationHook(const CTabNavigationHook&) = delete;
    CTabNavigationHook& operator=(const CTabNavigationHook&) = delete;
    ~CTabNavigationHook();

    // Replaces what stood in the slot. False for a slot out of range, or when there is no hook to be had.
    // An area without child windows that has WS_TABSTOP, such as the navigation tree, is its own tab stop.
    bool RegisterTabArea(int slot, HWND area);
    void UnregisterTabArea(int slot);

private:
    using Areas = std::array<HWND, SlotCount>;

    struct TabStops
    {
        HWND first;
        HWND last;
    };

    static bool InstallHook();
    static LRESULT CALLBACK GetMsgProc(int code, WPARAM wParam, LPARAM lParam) noexcept;
    static void OnQueuedMessage(MSG& message);
    static bool HandleKey(Areas areas, int slot, MSG key);
    static bool TabToOtherArea(const Areas& areas, int slot, HWND from);

    static std::optional<int> NextUsableArea(const Areas& areas, int slot);
    static std::optional<int> PreviousUsableArea(const Areas& areas, int slot);
    static std::optional<int> FindUsableArea(const Areas& areas, int slot, int step);
    static TabStops GetFirstAndLastTabStop(HWND area);
    static bool IsTabStop(HWND window);
    static bool IsUsableArea(HWND area);
};

} // namespace zelvan
