#pragma once

#include "platform/win/Splitter.h"

namespace zelvan
{

// Holds the navigation tree on the left and the current view on the right.
class CFdtSplitterWindow final : public Splitter
{
public:
    static constexpr Pane NavigationPane = LeftPane;
    static constexpr Pane ViewPane = RightPane;

    bool Create(HWND parent);

private:
    MessageResult OnMessage(const Message& message) override;
};

} // namespace zelvan
