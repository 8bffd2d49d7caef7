#include "framework/core/views/TabbedControl.h"

#include <commctrl.h>

namespace zelvan
{
namespace
{

constexpr int SideMargin = 3;
constexpr int TabMargin = 5;

// Tenths of a degree, counterclockwise.
constexpr int ReadingUpwards = 900;
constexpr int ReadingDownwards = 2700;

} // namespace

CTabbedControl::~CTabbedControl()
{
    // Before the font that it uses.
    DestroyHwnd();
}

bool CTabbedControl::Create(HWND parent, DWORD style)
{
    if (!CreateHwnd({.parent = parent,
                     .className = WC_TABCONTROLW,
                     .style = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_TABSTOP | style}))
        return false;

    ApplyFont();
    return true;
}

bool CTabbedControl::AddPage(std::wstring_view text, std::unique_ptr<IApplicationView> page, bool select, int image,
                             LPARAM data)
{
    if (!page)
        return false;

    EnableWindow(page->GetWindow(), FALSE);
    SetShown(page->GetWindow(), false);
    m_pages.push_back(std::move(page));

    std::wstring label{text};
    const TCITEMW item{.mask = TCIF_TEXT | (image != NoImage ? TCIF_IMAGE : 0u) | (data ? TCIF_PARAM : 0u),
                       .pszText = label.data(),
                       .iImage = image,
                       .lParam = data};
    const LRESULT index = Hwnd() ? Send(Hwnd(), TCM_INSERTITEMW, GetPageCount(), &item) : -1;
    if (index < 0)
        return false;

    if (select || index == 0)
        SelectPage(GetPageCount() - 1);
    return true;
}

void CTabbedControl::SelectPage(int index)
{
    if (!GetPage(index) || index == m_currentIndex)
        return;

    const HWND oldWindow = CurrentPageWindow();
    const bool hadFocus = oldWindow && IsChild(oldWindow, GetFocus());
    // The focus goes to the page that is shown, below, not to the next window in the Tab order.
    EnableWindow(oldWindow, FALSE);
    SetShown(oldWindow, false);

    m_currentIndex = index;
    if (Send(Hwnd(), TCM_GETCURSEL) != index)
        Send(Hwnd(), TCM_SETCURSEL, index);

    const HWND window = CurrentPageWindow();
    EnableWindow(window, TRUE);
    SetShown(window, true);
    if (hadFocus && window)
    {
        // Without a tab stop the system answers null, the page or any child.
        const HWND first = GetNextDlgTabItem(window, nullptr, FALSE);
        SetFocus(IsChild(window, first) && HasStyle(first, WS_TABSTOP) ? first : Hwnd());
    }
    PlacePage();
}

IApplicationView* CTabbedControl::GetPage(int index) const
{
    return index >= 0 && index < GetPageCount() ? m_pages[index].get() : nullptr;
}

MessageResult CTabbedControl::OnMessage(const Message& message)
{
    if (message.id != WM_WINDOWPOSCHANGED)
        return NotHandled;

    // The strip first arranges its rows for the new size.
    const LRESULT result = CallDefault(message);
    PlacePage();
    return result;
}

MessageResult CTabbedControl::OnReflected(const Message& message)
{
    if (!message.IsNotification(TCN_SELCHANGE))
        return NotHandled;

    IApplicationView* oldPage = GetCurrentPage();
    SelectPage(static_cast<int>(Send(Hwnd(), TCM_GETCURSEL)));
    // A field of the old page commits as it loses the focus, and the DTM may answer by closing the view.
    if (m_handler && Hwnd())
        m_handler->OnTabChanged(GetCurrentPage(), oldPage);
    PlacePage();
    return 0;
}

void CTabbedControl::ApplyFont()
{
    NONCLIENTMETRICSW metrics{.cbSize = CCSIZEOF_STRUCT(NONCLIENTMETRICSW, lfMessageFont)};
    if (!SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, metrics.cbSize, &metrics, 0))
        return;

    LOGFONTW& font = metrics.lfMessageFont;
    if (HasStyle(Hwnd(), TCS_VERTICAL))
        font.lfEscapement = font.lfOrientation = HasStyle(Hwnd(), TCS_RIGHT) ? ReadingDownwards : ReadingUpwards;
    m_font.reset(CreateFontIndirectW(&font));
    SetFont(Hwnd(), m_font.get());
}

HWND CTabbedControl::CurrentPageWindow() const
{
    const IApplicationView* page = GetCurrentPage();
    return page ? page->GetWindow() : nullptr;
}

// In the client coordinates of the parent, like the pages.
RECT CTabbedControl::DisplayRect() const
{
    const RECT strip = Bounds(Hwnd());
    if (IsRectEmpty(&strip))
        return strip;

    RECT tab{};
    Send(Hwnd(), TCM_GETITEMRECT, 0, &tab);
    const bool vertical = HasStyle(Hwnd(), TCS_VERTICAL);
    const int rows = static_cast<int>(Send(Hwnd(), TCM_GETROWCOUNT));
    const int tabs = (vertical ? Width(tab) : Height(tab)) * rows + TabMargin;

    RECT display = strip;
    InflateRect(&display, -SideMargin, -SideMargin);
    if (vertical && HasStyle(Hwnd(), TCS_RIGHT))
        display.right = strip.right - tabs;
    else if (vertical)
        display.left = strip.left + tabs;
    else if (HasStyle(Hwnd(), TCS_BOTTOM))
        display.bottom = strip.bottom - tabs;
    else
        display.top = strip.top + tabs;
    return display;
}

void CTabbedControl::PlacePage() const
{
    const HWND page = CurrentPageWindow();
    if (!page || !Hwnd())
        return;

    // Behind the strip in z-order, so that Tab leads from the strip into the page.
    const RECT rect = DisplayRect();
    SetWindowPos(page, Hwnd(), rect.left, rect.top, Width(rect), Height(rect), SWP_SHOWWINDOW);
    InvalidateRect(page, nullptr, TRUE);
}

} // namespace zelvan
