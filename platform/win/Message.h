#pragma once

#include <windows.h>

#include <optional>

namespace zelvan
{

struct Message
{
    UINT id;
    WPARAM wParam;
    LPARAM lParam;

    bool IsCommand(UINT code) const { return id == WM_COMMAND && HIWORD(wParam) == code; }
    int CommandId() const { return LOWORD(wParam); }
    HWND CommandSource() const { return reinterpret_cast<HWND>(lParam); }

    bool IsNotification(UINT code) const { return id == WM_NOTIFY && Data<NMHDR>().code == code; }

    // The structure that lParam points to.
    template <class Structure>
    Structure& Data() const
    {
        return *reinterpret_cast<Structure*>(lParam);
    }
};

// A handler's answer. NotHandled lets the message go on to the default handling.
using MessageResult = std::optional<LRESULT>;
inline constexpr std::nullopt_t NotHandled = std::nullopt;

} // namespace zelvan
