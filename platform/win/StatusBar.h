#pragma once

#include "platform/win/Window.h"

#include <span>

namespace zelvan
{

// A status bar of several panes, which are counted from 0. It keeps itself at the bottom of its parent.
class StatusBar : public Window
{
public:
    // Makes one pane for each width, and a last one that takes the rest of the bar.
    bool CreateBar(HWND parent, std::span<const int> paneWidths);

    void SetPaneText(int pane, std::wstring_view text);
    void SetPaneTooltip(int pane, std::wstring_view text);
    // The icon stays the caller's, and must live as long as it is shown. Null shows none.
    void SetPaneIcon(int pane, HICON icon);
};

} // namespace zelvan
