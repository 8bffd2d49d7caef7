#pragma once

#include "framework/controls/FdtTextControl.h"
#include "framework/controls/NumericInput.h"

namespace zelvan
{

// A number as text. Only characters that fit the value's type or edit format can be typed; any other text that gets
// into the field is invalid. The range is the validator's business.
class CFdtNumericControl : public CFdtTextControl
{
public:
    static constexpr std::wstring_view TypeName = L"FdtNumericControl";

    using CFdtTextControl::CFdtTextControl;

    std::wstring GetTypeName() const override { return std::wstring{TypeName}; }
    // Trims the value in the element itself. Throws, before it shows anything, when "min" or "max" is no number.
    void Update(const XmlNode& data) override;
    bool Validate() override;
    std::wstring GetValidationErrorText() const override;

    void SetValueType(std::wstring_view valueType) { m_input.SetValueType(valueType); }
    void SetEditFormat(std::wstring_view format) { m_input.SetEditFormat(format); }
    bool MatchesInputPattern(std::wstring_view text) const { return m_input.Matches(text); }

protected:
    MessageResult OnMessage(const Message& message) override;
    // Sends a hexadecimal text in decimal.
    void RaiseTextSet(const std::wstring& text) override;

private:
    MessageResult OnChar(wchar_t character) const;
    // The text as the event carries it: a hexadecimal one in decimal, none when it does not convert.
    std::optional<std::wstring> ToEventText(const std::wstring& text) const;
    void CheckLimit(std::wstring_view limit) const;

    CNumericInput m_input;
    std::wstring m_formatError;
};

} // namespace zelvan
