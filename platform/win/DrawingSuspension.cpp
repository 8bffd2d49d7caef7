#include "platform/win/DrawingSuspension.h"

#include "platform/win/WindowFunctions.h"

namespace zelvan
{
namespace
{

// As the system does it for every window, whatever the class makes of the message: a toolbar only stops painting,
// and would go on being moved and erased where it is seen.
void SetRedraw(HWND window, bool redraw)
{
    DefWindowProcW(window, WM_SETREDRAW, redraw, 0);
}

} // namespace

DrawingSuspension::DrawingSuspension(HWND window) : m_window{window}
{
    // Null is no window of ours, and the system may take it for the desktop.
    if (!window)
        return;
    // Drawing on again shows a window, whatever it was.
    for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
    {
        if (HasStyle(child, WS_VISIBLE))
            m_children.push_back(child);
    }
    for (const HWND child : m_children)
        SetRedraw(child, false);
}

DrawingSuspension::~DrawingSuspension()
{
    if (m_children.empty() || !IsWindow(m_window))
        return;
    for (const HWND child : m_children)
    {
        if (IsWindow(child) && GetAncestor(child, GA_PARENT) == m_window)
            SetRedraw(child, true);
    }
    Repaint(m_window);
}

} // namespace zelvan
