#pragma once

#include "platform/win/WindowFunctions.h"

#include <commctrl.h>

namespace zelvan::test
{

// The text that a view shows over one of its windows.
inline std::wstring TooltipOf(HWND window)
{
    wchar_t text[256] = {};
    HWND toolTip = nullptr;
    while (!*text && (toolTip = FindWindowExW(nullptr, toolTip, L"Zelvan." TOOLTIPS_CLASSW, nullptr)))
    {
        TTTOOLINFOW info{.cbSize = TTTOOLINFOW_V2_SIZE,
                         .hwnd = GetParent(window),
                         .uId = reinterpret_cast<UINT_PTR>(window),
                         .lpszText = text};
        Send(toolTip, TTM_GETTEXTW, std::size(text), &info);
    }
    return text;
}

// The tooltip window that has a tool for the window, or null.
inline HWND ToolTipWindowOf(HWND window)
{
    TTTOOLINFOW info{
        .cbSize = TTTOOLINFOW_V2_SIZE, .hwnd = GetParent(window), .uId = reinterpret_cast<UINT_PTR>(window)};
    HWND toolTip = nullptr;
    do
        toolTip = FindWindowExW(nullptr, toolTip, L"Zelvan." TOOLTIPS_CLASSW, nullptr);
    while (toolTip && !Send(toolTip, TTM_GETTOOLINFOW, 0, &info));
    return toolTip;
}

} // namespace zelvan::test
