#pragma once

#include "platform/win/Window.h"

namespace zelvan
{

// A push button that wears the default button's frame while it has the focus, and that Enter clicks.
class CAtlButtonBase : public Window
{
public:
    static constexpr DWORD DefaultStyle = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN;

    // With control id 0, no text and the default GUI font. An existing button is taken over with Subclass.
    bool CreateButton(HWND parent, const RECT& bounds, DWORD style = DefaultStyle);

protected:
    MessageResult OnMessage(const Message& message) override;

private:
    MessageResult OnFocusChanged(bool focused);
    MessageResult OnEnterReleased();

    bool m_enterPressedElsewhere = false;
};

} // namespace zelvan
