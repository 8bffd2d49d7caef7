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
    return Splitter::OnMessage(message);
}

} // namespace zelvan
