/*
 * Pairs a hosted ActiveX LED with a static label and keeps the two together when they are moved,
 * enabled or destroyed. The constructor makes the host window, then the control inside it, then
 * the label. Colour and lit state are also kept in members, which the setters compare with before
 * they call the control.
 */
#include "framework/controls/LedIndicator.h"

#include "platform/win/Focus.h"

namespace zelvan
{

CLedIndicator::CLedIndicator(HWND parent, std::uint32_t value) : m_value{value}
{
    constexpr DWORD style = WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | SS_NOTIFY;
    if (!m_hostWindow.CreateHwnd({.parent = parent, .style = style, .bounds = RectAt(0, 0, LedSize, LedSize)}))
        throw ComError{E_FAIL};

    // A throw from here on does not run ~CLedIndicator, so the cleanup falls to the destructors of
    // the members.
    m_hostWindow.CreateControl(LED_PROGID);
    m_led = m_hostWindow.Control().Query<IRoundLed>();
    ThrowIfFailed(m_led->put_Lit(m_lit ? VARIANT_TRUE : VARIANT_FALSE));
    ThrowIfFailed(m_led->put_Color(m_color));
    ThrowIfFailed(m_led->put_StartOption(VARIANT_TRUE));

    m_labelWindow.reset(CreateChild({.parent = parent,
                                     .className = WC_STATICW,
                                     .style = style,
                                     .bounds = RectAt(LabelOffset, 0, m_labelWidth, LedSize),
                                     .font = DefaultGuiFont()}));
}

void CLedIndicator::DestroyWindows()
{
    // The destructor calls this again after an explicit call. Once it has run, m_led is null, so
    // SetColor and SetLit must not be given a new value.
    m_labelWindow.reset();
    m_hostWindow.DestroyHwnd();
    m_led.Reset();
}

void CLedIndicator::MoveTo(int x, int y)
{
    SetPosition(m_hostWindow.Hwnd(), {x, y});
    SetPosition(GetLabelWindow(), {x + LabelOffset, y});
}

void CLedIndicator::SetLabel(std::wstring_view text, int width)
{
    // The new width is stored even though the comparison uses the old one. Going from 60 to 80
    // resizes the label and raises GetWidth from 85 to 105.
    if (std::exchange(m_labelWidth, width) != width)
    {
        const RECT bounds = Bounds(GetLabelWindow());
        SetBounds(GetLabelWindow(), RectAt(bounds.left, bounds.top, width, LedSize));
    }
    SetText(GetLabelWindow(), text);
}

void CLedIndicator::Enable(bool enable, const FocusSuccessor& successor)
{
    SetEnabled(GetLabelWindow(), enable, successor);
    SetEnabled(m_hostWindow.Hwnd(), enable, successor);
}

void CLedIndicator::SetColor(COLORREF color)
{
    if (m_color == color)
        return;
    // Remembered only after success: a failure throws with m_color unchanged, so the same colour
    // is sent again next time.
    ThrowIfFailed(m_led->put_Color(color));
    m_color = color;
}

void CLedIndicator::SetLit(bool lit)
{
    // Unlike SetColor, a failure here is not reported; m_lit keeps the old state, and the next
    // call with the same value tries again.
    if (m_lit != lit && SUCCEEDED(m_led->put_Lit(lit ? VARIANT_TRUE : VARIANT_FALSE)))
        m_lit = lit;
}

} // namespace zelvan
