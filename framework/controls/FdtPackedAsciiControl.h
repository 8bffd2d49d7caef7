#pragma once

#include "framework/controls/FdtTextControl.h"

namespace zelvan
{

// A text that the device stores in packed ASCII: the field turns letters into upper case, and lets in nothing else
// outside the range from space to underscore.
class CFdtPackedAsciiControl : public CFdtTextControl
{
public:
    static constexpr std::wstring_view TypeName = L"FdtPackedAsciiControl";

    using CFdtTextControl::CFdtTextControl;

    std::wstring GetTypeName() const override { return std::wstring{TypeName}; }
    void AttachWindows(HWND label, HWND icon, HWND edit, HWND unit) override;

protected:
    void CreateWindows() override;
    MessageResult OnMessage(const Message& message) override;

private:
    static MessageResult OnChar(wchar_t character);
    MessageResult OnPaste() const;
};

} // namespace zelvan
