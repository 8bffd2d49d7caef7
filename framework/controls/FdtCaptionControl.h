#pragma once

#include "framework/controls/FdtControlBase.h"
#include "platform/win/PaintedStatic.h"

namespace zelvan
{

// An etched horizontal rule through the middle of its window.
class CSeparator : public PaintedStatic
{
private:
    MessageResult OnMessage(const Message& message) override;
    void DoPaint(HDC dc) override;
};

// A heading: a line of bold text, and behind it a rule up to the right-hand edge of the item.
class CFdtCaptionControl : public CFdtControlBase
{
public:
    static constexpr std::wstring_view TypeName = L"FdtCaptionControl";

    CFdtCaptionControl(ControlId controlId, const ControlSite& site);

    std::wstring GetTypeName() const override { return std::wstring{TypeName}; }
    void SetLabel(std::wstring_view label) override;
    void Update(const XmlNode& data) override;
    void UpdateEnableState() override {}
    // Ends the rule there; the window keeps its own width.
    void SetWidth(int width) override;

private:
    void CreateWindows() override;
    void BuildSeparator();

    UniqueFont m_boldFont;
    CSeparator m_separator;
};

} // namespace zelvan
