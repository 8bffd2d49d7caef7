#pragma once

#include <windows.h>

namespace zelvan
{

// Keeps a shown window and its descendants from being drawn until the end of the scope, and then has them all drawn
// anew. Unlike LockWindowUpdate it may hold any number of windows at a time. Meanwhile none of them counts as visible
// (IsWindowVisible). A hidden window, and one that is gone by the end, is left alone.
class DrawingSuspension
{
public:
    explicit DrawingSuspension(HWND window);
    ~DrawingSuspension();
    DrawingSuspension(const DrawingSuspension&) = delete;
    DrawingSuspension& operator=(const DrawingSuspension&) = delete;

private:
    // Null when it holds nothing.
    HWND m_window = nullptr;
};

} // namespace zelvan
