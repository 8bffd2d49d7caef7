#pragma once

#include <windows.h>

#include <commctrl.h>
#include <string_view>

namespace zelvan
{

enum class EToolbarButtonStyle
{
    Checked,
    Unchecked,
    Push,
    DisabledPush,
};

// The toolbar. A click raises an action event with the button's command id; the text is the button's tooltip.
class IToolbarArea
{
public:
    virtual ~IToolbarArea() = default;

    // The icon stays the caller's.
    virtual void AddIconButton(int commandId, HICON icon, EToolbarButtonStyle style, std::wstring_view text) = 0;
    virtual void AddResourceButton(int commandId, WORD bitmapId, EToolbarButtonStyle style, std::wstring_view text) = 0;
    virtual void AddFileButton(int commandId, std::wstring_view bitmapPath, EToolbarButtonStyle style,
                               std::wstring_view text) = 0;
    virtual void RemoveButton(int commandId) = 0;
    virtual void EnableButton(int commandId, bool enable) = 0;
    virtual void AddSeparator() = 0;
    virtual bool GetTooltip(int commandId, NMTTDISPINFOW& info) = 0;
};

} // namespace zelvan
