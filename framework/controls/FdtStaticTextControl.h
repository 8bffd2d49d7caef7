#pragma once

#include "framework/controls/FdtControlBase.h"

namespace zelvan
{

// A block of plain text. It keeps its width, and grows beyond the control height as far as the wrapped text needs.
class CFdtStaticTextControl : public CFdtControlBase
{
public:
    static constexpr std::wstring_view TypeName = L"FdtStaticTextControl";

    CFdtStaticTextControl(ControlId controlId, const ControlSite& site);

    std::wstring GetTypeName() const override { return std::wstring{TypeName}; }
    void SetLabel(std::wstring_view label) override;
    void Update(const XmlNode& data) override;
    void UpdateEnableState() override {}

private:
    void CreateWindows() override;
};

} // namespace zelvan
