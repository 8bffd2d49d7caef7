#include "platform/win/DrawingSuspension.h"

#include "platform/win/WindowFunctions.h"

namespace zelvan
{

DrawingSuspension::DrawingSuspension(HWND window)
{
    // Drawing on again shows the window, whatever it was.
    if (!HasStyle(window, WS_VISIBLE))
        return;
    Send(window, WM_SETREDRAW, FALSE);
    m_window = window;
}

DrawingSuspension::~DrawingSuspension()
{
    if (!IsWindow(m_window))
        return;
    Send(m_window, WM_SETREDRAW, TRUE);
    Repaint(m_window);
}

} // namespace zelvan
