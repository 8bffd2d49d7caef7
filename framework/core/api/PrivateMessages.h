#pragma once

#include <windows.h>

namespace zelvan
{

// Posted to the control window to deliver one notification that was held back.
inline constexpr UINT UM_DEFERRED_UPDATE_UI = WM_APP + 0x101F;
// Posted to the control window for the print action.
inline constexpr UINT UM_PRINT_REQUEST = WM_APP + 0x1020;

} // namespace zelvan
