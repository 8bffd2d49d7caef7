#include "framework/core/services/AtlButtonBase.h"

#include <algorithm>
#include <utility>

namespace zelvan
{

bool CAtlButtonBase::CreateButton(HWND parent, const RECT& bounds, DWORD style)
{
    return CreateHwnd(
        {.parent = parent, .className = WC_BUTTONW, .style = style, .bounds = bounds, .font = DefaultGuiFont()});
}

MessageResult CAtlButtonBase::OnMessage(const Message& message)
{
    switch (message.id)
    {
    case WM_SETFOCUS: return OnFocusChanged(true);
    case WM_KILLFOCUS: return OnFocusChanged(false);
    // Never "default button", whatever the frame shows: the dialog manager would click it a second time.
    case WM_GETDLGCODE: return DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON;
    case WM_KEYUP: return message.wParam == VK_RETURN ? OnEnterReleased() : NotHandled;
    default: return NotHandled;
    }
}

MessageResult CAtlButtonBase::OnFocusChanged(bool focused)
{
    // A message box closes when Enter goes down. Its release must not click the button that opened the box.
    m_enterPressedElsewhere = focused && GetKeyState(VK_RETURN) < 0;

    const WORD style = LOWORD(GetWindowLongW(Hwnd(), GWL_STYLE));
    Send(Hwnd(), BM_SETSTYLE, focused ? style | BS_DEFPUSHBUTTON : style & ~BS_DEFPUSHBUTTON, TRUE);
    return NotHandled;
}

MessageResult CAtlButtonBase::OnEnterReleased()
{
    if (!std::exchange(m_enterPressedElsewhere, false))
    {
        const UINT id = std::min<UINT>(GetDlgCtrlID(Hwnd()), MAXWORD);
        Send(GetParent(Hwnd()), WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), Hwnd());
    }
    return 0;
}

} // namespace zelvan
