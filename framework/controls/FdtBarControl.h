#pragma once

#include "framework/controls/FdtControlBase.h"
#include "platform/win/PaintedStatic.h"

namespace zelvan
{

// A level gauge: a ladder of lines that is lit up to the value, over a caption with the value and its unit. No layout
// element creates one.
class CFdtBarControl : public CFdtControlBase, public PaintedStatic
{
public:
    static constexpr std::wstring_view TypeName = L"FdtBarControl";

    CFdtBarControl(ControlId controlId, const ControlSite& site);

    std::wstring GetTypeName() const override { return std::wstring{TypeName}; }
    // Never throws: a bad attribute ends the update there.
    void Update(const XmlNode& data) override;
    void UpdateEnableState() override {}

    void AttachWindow(HWND window) { AttachField(*this, window); }

    // None of these repaints. The label stands in the caption until the next value replaces it.
    void SetLabel(std::wstring_view label) override { m_captionText = label; }
    void SetUnit(std::wstring_view unit) override { m_unitText = unit; }
    void SetMinimum(double minimum) { m_minValue = minimum; }
    void SetMaximum(double maximum) { m_maxValue = maximum; }
    void SetValue(double value) { m_processValue = value; }

    std::wstring GetCaption() const { return m_captionText + L' ' + m_unitText; }

    static void DrawBar(HDC dc, const RECT& area, int value, int minimum, int maximum, std::wstring_view text);

private:
    void CreateWindows() override;
    void DoPaint(HDC dc) override;
    // False for a text that is no number, which is shown as it is over an empty gauge.
    bool TakeValue(const std::wstring& text);

    std::wstring m_unitText;
    std::wstring m_captionText;
    double m_maxValue = 100;
    double m_minValue = 0;
    double m_processValue = 0;
};

} // namespace zelvan
