#pragma once

#include <windows.h>

#include <vector>

namespace zelvan
{

// Keeps what a window holds from being drawn until the end of the scope, and then has it drawn anew: its children and
// theirs, which meanwhile count as not visible (IsWindowVisible). Unlike LockWindowUpdate it may hold any number of
// windows at a time. The window's own visibility is left to its owner, so that a frame that hides or shows a control
// meanwhile has the last word. A child that is hidden at the start, or gone by the end, is left alone; one that is
// shown at the start is shown at the end, even when it has been hidden meanwhile.
class DrawingSuspension
{
public:
    explicit DrawingSuspension(HWND window);
    ~DrawingSuspension();
    DrawingSuspension(const DrawingSuspension&) = delete;
    DrawingSuspension& operator=(const DrawingSuspension&) = delete;

private:
    HWND m_window;
    // Those that it holds.
    std::vector<HWND> m_children;
};

} // namespace zelvan
