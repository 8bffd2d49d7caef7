#pragma once

#include "framework/controls/FdtControlBase.h"
#include "framework/controls/GradientStaticT.h"
#include "platform/win/Focus.h"

namespace zelvan
{

// A title bar inside a view: its label in bold over a green gradient. It shows no data.
class CFdtStaticControl : public CFdtControlBase
{
public:
    static constexpr std::wstring_view TypeName = L"FdtStaticControl";

    CFdtStaticControl(ControlId controlId, const ControlSite& site) : CFdtControlBase{controlId, site} {}

    std::wstring GetTypeName() const override { return std::wstring{TypeName}; }
    void UpdateEnableState() override { SetEnabled(m_label, IsEditable(), NextFocus()); }

    // The window keeps its own look.
    void AttachWindows(HWND window) { m_label = AttachStatic(window); }

private:
    void CreateWindows() override;

    CGradientStaticT m_gradient;
};

} // namespace zelvan
