/*
 * Creates a progress bar and a status line as child windows and centres them again whenever the
 * view changes its size. The setters write straight to these windows, so they have an effect only
 * between OnInitDialog and WM_DESTROY.
 */
#include "online/ConsistencyView.h"

namespace zelvan::online
{
namespace
{

constexpr int Margin = 20;
constexpr int RowHeight = 20;

} // namespace

void CConsistencyView::SetStatusText(std::wstring_view text)
{
    SetText(m_status, text);
}

void CConsistencyView::SetProgress(long percent)
{
    Send(m_progressBar, PBM_SETPOS, percent);
}

MessageResult CConsistencyView::OnMessage(const Message& message)
{
    switch (message.id)
    {
    case WM_SIZE: PlaceWindows(); return 0;
    case WM_DESTROY: m_progressBar = m_status = nullptr; break;
    }
    return CApplicationViewBase::OnMessage(message);
}

void CConsistencyView::OnInitDialog()
{
    m_progressBar = CreateChild({.parent = Hwnd(), .className = PROGRESS_CLASSW});
    // With this range a percentage is a bar position as it stands.
    Send(m_progressBar, PBM_SETRANGE32, 0, Complete);
    m_status = CreateChild({.parent = Hwnd(), .className = WC_STATICW, .font = DefaultGuiFont()});
    PlaceWindows();
}

void CConsistencyView::PlaceWindows()
{
    const RECT client = ClientRect(Hwnd());
    // The bar is centred and the status sits directly above it: in a client area of 400 by 200 the
    // bar begins at 90, the status at 70, and both are 360 wide.
    const int top = (Height(client) - RowHeight) / 2;
    const int width = Width(client) - 2 * Margin;
    SetBounds(m_progressBar, RectAt(Margin, top, width, RowHeight));
    SetBounds(m_status, RectAt(Margin, top - RowHeight, width, RowHeight));
    Repaint(Hwnd());
}

} // namespace zelvan::online
