#include "framework/controls/FdtCaptionControl.h"

namespace zelvan
{

MessageResult CSeparator::OnMessage(const Message& message)
{
    if (message.id != WM_PRINT)
        return PaintedStatic::OnMessage(message);
    DoPaint(reinterpret_cast<HDC>(message.wParam));
    return 0;
}

void CSeparator::DoPaint(HDC dc)
{
    constexpr int Margin = 2;
    const RECT area = ClientRect(Hwnd());
    FillSolid(dc, area, GetSysColor(COLOR_BTNFACE));

    const int y = (Height(area) - 1) / 2;
    const int length = std::max(Width(area) - 2 * Margin, 0);
    FillSolid(dc, RectAt(Margin, y, length, 1), GetSysColor(COLOR_BTNSHADOW));
    FillSolid(dc, RectAt(Margin, y + 1, length, 1), GetSysColor(COLOR_BTNHIGHLIGHT));
}

CFdtCaptionControl::CFdtCaptionControl(ControlId controlId, const ControlSite& site) : CFdtControlBase{controlId, site}
{
    m_metrics = {.controlWidth = 400, .controlHeight = 20};
}

void CFdtCaptionControl::CreateWindows()
{
    m_boldFont = CreateBoldFont(DefaultGuiFont());
    m_label = CreateStatic(PartStyle | SS_ENDELLIPSIS, RectAt(0, 0, m_metrics.controlWidth, m_metrics.controlHeight),
                           m_boldFont.get());
}

void CFdtCaptionControl::SetLabel(std::wstring_view label)
{
    CFdtControlBase::SetLabel(label);
    BuildSeparator();
}

void CFdtCaptionControl::Update(const XmlNode& data)
{
    ReadLabel(data, m_label);
    BuildSeparator();
}

void CFdtCaptionControl::SetWidth(int width)
{
    CFdtControlBase::SetWidth(width);
    BuildSeparator();
}

void CFdtCaptionControl::BuildSeparator()
{
    if (!IsWindow(m_label))
        return;

    RECT bounds = ClientRect(m_label);
    if (const std::wstring text = GetText(m_label); !text.empty())
        bounds.left = GetTextWidth(text + L' ', m_boldFont.get());
    bounds.right = std::max<LONG>(bounds.left, m_stretchWidth > 0 ? m_stretchWidth : bounds.right);

    if (!m_separator.Hwnd())
        m_separator.CreateHwnd({.parent = m_label, .className = WC_STATICW, .bounds = bounds});
    else if (const RECT present = Bounds(m_separator.Hwnd()); !EqualRect(&present, &bounds))
    {
        SetBounds(m_separator.Hwnd(), bounds);
        Repaint(m_label);
    }
}

} // namespace zelvan
