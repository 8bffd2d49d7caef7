#pragma once

#include <string_view>

namespace zelvan
{

// Which texts a numeric field admits, by the value's type and by its edit format. With neither it admits any.
class CNumericInput
{
public:
    // Both ignore a text that they do not know. The later call decides the form of the number.
    void SetValueType(std::wstring_view valueType);
    // %8.2f, %5d, %4X and the like. A limit that the format leaves out stays as it was.
    void SetEditFormat(std::wstring_view format);

    bool IsHexadecimal() const { return m_format == Format::Hexadecimal; }

    bool Matches(std::wstring_view text) const;
    // Whether the character is a sign or an exponent that the text needs on its way to a number.
    bool IsIntermediate(std::wstring_view text, wchar_t typed) const;

private:
    enum class Type
    {
        None,
        Floating,
        Signed,
        Unsigned
    };
    enum class Format
    {
        None,
        Floating,
        Decimal,
        Hexadecimal
    };
    enum class Pattern
    {
        Any,
        Unsigned,
        Signed,
        Hexadecimal,
        Floating,
        ContainsNumber
    };

    // How many digits a number has before and behind its point.
    struct Digits
    {
        std::size_t integer = 0;
        std::size_t fraction = 0;
    };

    bool MatchPattern(std::wstring_view text, Digits& digits) const;

    Type m_type = Type::None;
    Format m_format = Format::None;
    Pattern m_pattern = Pattern::Any;
    // 0 is no limit.
    std::size_t m_maxLength = 0;
    std::size_t m_digitLimit = 0;
    Digits m_floatingLimits;
};

} // namespace zelvan
