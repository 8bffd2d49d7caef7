#include "framework/controls/FdtStaticTextControl.h"

#include "framework/core/api/IApplicationView.h"

namespace zelvan
{

CFdtStaticTextControl::CFdtStaticTextControl(ControlId controlId, const ControlSite& site)
    : CFdtControlBase{controlId, site}
{
    m_metrics = {.controlWidth = 400, .controlHeight = 24};
}

void CFdtStaticTextControl::CreateWindows()
{
    m_label = CreateStatic(PartStyle, RectAt(0, 0, m_metrics.controlWidth, m_metrics.controlHeight));
}

void CFdtStaticTextControl::SetLabel(std::wstring_view label)
{
    CFdtControlBase::SetLabel(label);

    // Measured in the system font, which is larger than the window's and so leaves room for wrapping at words.
    const SIZE oneLine = MeasureText(m_view.GetWindow(), label);
    RECT bounds = Bounds(m_label);
    const int lines = Width(bounds) > 0 ? oneLine.cx / Width(bounds) + 1 : 0;
    bounds.bottom = bounds.top + std::max<int>(lines * oneLine.cy, m_metrics.controlHeight);
    SetBounds(m_label, bounds);
}

void CFdtStaticTextControl::Update(const XmlNode& data)
{
    if (const auto label = data.Attribute(L"label"))
        SetLabel(*label);
}

} // namespace zelvan
