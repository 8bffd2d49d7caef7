#pragma once

#include "framework/controls/ActionButtonControl.h"

namespace zelvan
{

// A push button whose text is the label.
class CFdtButtonControl : public CActionButtonControl
{
public:
    static constexpr std::wstring_view TypeName = L"FdtButtonControl";

    CFdtButtonControl(ControlId controlId, const ControlSite& site) : CActionButtonControl{controlId, site}
    {
        SetControlWidth(DefaultWidth);
    }

    std::wstring GetTypeName() const override { return std::wstring{TypeName}; }
    void SetLabel(std::wstring_view label) override { SetText(Hwnd(), label); }

private:
    static constexpr int DefaultWidth = 180;

    void CreateWindows() override { CreatePushButton(RectAt(0, 0, m_metrics.controlWidth, m_metrics.controlHeight)); }
};

} // namespace zelvan
