#include "framework/controls/FdtStaticControl.h"

namespace zelvan
{
namespace
{

constexpr RECT StripBounds = RectAt(0, 0, 400, 20);
constexpr COLORREF DarkGreen = RGB(32, 151, 64);
constexpr COLORREF LightGreen = RGB(140, 200, 90);

} // namespace

void CFdtStaticControl::CreateWindows()
{
    m_gradient.SetStartColor(DarkGreen);
    m_gradient.SetEndColor(LightGreen);
    CreateField(m_gradient, {.className = WC_STATICW, .style = PartStyle, .bounds = StripBounds});
    m_label = m_gradient.Hwnd();
}

} // namespace zelvan
