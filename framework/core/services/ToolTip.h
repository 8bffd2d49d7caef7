#pragma once

#include "platform/win/Window.h"

#include <string>
#include <string_view>
#include <unordered_map>

namespace zelvan
{

// The tooltip window of a view or an area. It shows tips only while it is registered with CToolTipManager.
// The window does not go with its owner, only with the top-level window, with DestroyHwnd or with this object.
class CToolTip : public Window
{
public:
    // Leaves the relay.
    ~CToolTip() override;

    // Answers whether the window exists afterwards.
    bool Create(HWND owner);

    // Both cost next to nothing when they change nothing, so a control may call them at every refresh.
    void AddTool(HWND window, std::wstring_view text);
    void RemoveTool(HWND window);

private:
    struct Tool
    {
        // The tooltip knows a tool by its window and this parent, which a destroyed window no longer tells.
        HWND parent;
        std::wstring text;
    };

    void SendTool(UINT message, HWND window, const Tool& tool) const;
    void ForgetDestroyedWindows();

    std::unordered_map<HWND, Tool> m_tools;
    size_t m_toolsAfterLastSweep = 0;
};

} // namespace zelvan
