#include "framework/core/host/FdtSplitterWindow.h"

namespace zelvan
{

bool CFdtSplitterWindow::Create(HWND parent)
{
    return CreateHwnd({.parent = parent,
                       .style = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | WS_TABSTOP,
                       .exStyle = WS_EX_CONTROLPARENT | WS_EX_CLIENTEDGE});
}

MessageResult CFdtSplitterWindow::OnMessage(const Message& message)
{
    // Values that arrive during a drag paint over the outline, which then leaves traces in the view.
    if (message.id == WM_LBUTTONUP)
        Repaint(GetPane(ViewPane));
    // We inherit the focus of a view that is destroyed. A tree in the middle of a rebuild must not get it: it would
    // select its first entry.
    if (message.id == WM_SETFOCUS && !GetSinglePane() && !TreeView_GetSelection(GetPane(NavigationPane)))
        return 0;
    return Splitter::OnMessage(message);
}

} // namespace zelvan
