#include "platform/win/StatusBar.h"

#include <vector>

namespace zelvan
{
namespace
{

constexpr int StatusBarId = 0xE801;
constexpr int RightEdgeOfBar = -1;

} // namespace

bool StatusBar::CreateBar(HWND parent, std::span<const int> paneWidths)
{
    if (!CreateHwnd({.parent = parent,
                     .className = STATUSCLASSNAMEW,
                     .style = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | SBARS_TOOLTIPS,
                     .id = StatusBarId}))
        return false;

    struct
    {
        int horizontal, vertical, betweenPanes;
    } borders{};
    Send(Hwnd(), SB_GETBORDERS, 0, &borders);

    std::vector<int> rightEdges;
    for (const int width : paneWidths)
        rightEdges.push_back(rightEdges.empty() ? width : rightEdges.back() + borders.betweenPanes + width);
    rightEdges.push_back(RightEdgeOfBar);
    return Send(Hwnd(), SB_SETPARTS, rightEdges.size(), rightEdges.data());
}

void StatusBar::SetPaneText(int pane, std::wstring_view text)
{
    Send(Hwnd(), SB_SETTEXTW, pane, std::wstring{text}.c_str());
}

void StatusBar::SetPaneTooltip(int pane, std::wstring_view text)
{
    Send(Hwnd(), SB_SETTIPTEXTW, pane, std::wstring{text}.c_str());
}

void StatusBar::SetPaneIcon(int pane, HICON icon)
{
    Send(Hwnd(), SB_SETICON, pane, icon);
}

} // namespace zelvan
