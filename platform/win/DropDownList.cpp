#include "platform/win/DropDownList.h"

namespace zelvan
{
namespace
{

constexpr int ListLines = 7;
constexpr int SelectionField = -1;

} // namespace

WindowArgs DropDownList::Args(const RECT& bounds)
{
    return {.className = WC_COMBOBOXW,
            .style = WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | WS_VSCROLL | WS_TABSTOP | CBS_DROPDOWNLIST,
            .exStyle = WS_EX_CLIENTEDGE,
            .bounds = bounds};
}

int DropDownList::GetSelection() const
{
    return Hwnd() ? static_cast<int>(Send(Hwnd(), CB_GETCURSEL)) : CB_ERR;
}

void DropDownList::Select(int index)
{
    m_chosen = index;
    if (GetSelection() != index)
        Send(Hwnd(), CB_SETCURSEL, index);
}

MessageResult DropDownList::OnReflected(const Message& message)
{
    if (message.IsCommand(CBN_DROPDOWN))
        OnDropDown();
    else if (message.IsCommand(CBN_SELCHANGE))
        m_chosen = GetSelection();
    else if (message.IsCommand(CBN_SELENDCANCEL) && Send(Hwnd(), CB_GETDROPPEDSTATE))
        Select(m_chosen);
    return NotHandled;
}

void DropDownList::OnDropDown()
{
    m_chosen = GetSelection();
    if (COMBOBOXINFO info{.cbSize = sizeof info}; GetComboBoxInfo(Hwnd(), &info))
        WatchPart(info.hwndList);

    const int height = ListLines * static_cast<int>(Send(Hwnd(), CB_GETITEMHEIGHT, SelectionField));
    SetWindowPos(Hwnd(), nullptr, 0, 0, Width(ScreenRect(Hwnd())), height, SWP_NOMOVE | SWP_NOZORDER);
}

} // namespace zelvan
