#pragma once

#include "platform/win/Focus.h"
#include "platform/win/Splitter.h"

namespace zelvan
{

// Holds the navigation tree on the left and the current view on the right, and remembers where in them the user was.
class CFdtSplitterWindow final : public Splitter
{
public:
    static constexpr Pane NavigationPane = LeftPane;
    static constexpr Pane ViewPane = RightPane;

    bool Create(HWND parent);

    // Where the focus goes from a window of the control that goes off with it, so that the user's next key does no
    // harm: back to the tree or the edit field of the view where the user was last, else to the tree, else to the
    // first edit field of the view; null when none of them can take it. Never to a button, which the key would press,
    // nor to a list, where an arrow key chooses another entry.
    HWND FocusSuccessor() const;

private:
    MessageResult OnMessage(const Message& message) override;

    FocusMemory m_focus;
};

} // namespace zelvan
