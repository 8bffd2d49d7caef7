/*
 * Decides whether a text may stand in a numeric field, taking it apart from the front with helpers
 * that shorten a string view. SetValueType and SetEditFormat choose a pattern and its limits.
 * Matches lets MatchPattern check the form and count the digits, then applies the limits.
 * IsIntermediate judges a single typed character that does not yet make a number, such as the
 * minus that opens -5.
 */
#include "framework/controls/NumericInput.h"

#include "framework/core/util/Conversions.h"

#include <algorithm>

namespace zelvan
{
namespace
{

constexpr std::wstring_view DecimalDigits = L"0123456789";
constexpr std::wstring_view HexadecimalDigits = L"0123456789ABCDEFabcdef";
constexpr std::wstring_view ExponentMarks = L"eE";
constexpr std::size_t MaxExponentDigits = 3;
// Holds also for a format without limits. Any double fits, written out in full.
constexpr std::size_t LongestNumber = 2000;

// These two take what they find off the front of the text.
bool TakeOneOf(std::wstring_view& text, std::wstring_view characters)
{
    const bool found = !text.empty() && characters.find(text.front()) != characters.npos;
    text.remove_prefix(found ? 1 : 0);
    return found;
}

std::wstring_view TakeDigits(std::wstring_view& text, std::wstring_view digits = DecimalDigits)
{
    // When all characters are digits the search gives npos, and substr then takes the whole text.
    // A text that starts with anything else yields an empty view and stays as it is.
    const std::wstring_view taken = text.substr(0, text.find_first_not_of(digits));
    text.remove_prefix(taken.size());
    return taken;
}

bool IsNothingOrExponent(std::wstring_view text)
{
    // After the digits of 12.5e-3 the rest is "e-3", which passes. A bare "e", "e+3" and "e1234"
    // fail.
    if (!TakeOneOf(text, ExponentMarks))
        return text.empty();
    TakeOneOf(text, L"-");
    const std::size_t count = TakeDigits(text).size();
    return count > 0 && count <= MaxExponentDigits && text.empty();
}

bool IsWithin(std::size_t count, std::size_t limit)
{
    return limit == 0 || count <= limit;
}

void ReadLimit(std::wstring_view digits, std::size_t& limit)
{
    if (!digits.empty())
        limit = CConversions::to_uint(digits);
}

} // namespace

void CNumericInput::SetValueType(std::wstring_view valueType)
{
    struct Row
    {
        std::wstring_view name;
        Type type;
        std::size_t maxLength;
    };
    // The lengths count characters, sign included: EInt16 has 6 for -32768, EUInt8 has 3 for 255.
    // Matches uses them only while no edit format is set.
    static constexpr Row Rows[] = {
        {L"EUInt8", Type::Unsigned, 3},    {L"EUInt16", Type::Unsigned, 5}, {L"EUInt24", Type::Unsigned, 8},
        {L"EUInt32", Type::Unsigned, 10},  {L"EInt8", Type::Signed, 4},     {L"EInt16", Type::Signed, 6},
        {L"EInt24", Type::Signed, 8},      {L"EInt32", Type::Signed, 11},   {L"EFloat", Type::Floating, 40},
        {L"EDouble", Type::Floating, 310},
    };

    const Row* row = std::ranges::find(Rows, valueType, &Row::name);
    if (row == std::end(Rows))
        return;
    m_type = row->type;
    m_maxLength = row->maxLength;

    // A field that is read as hexadecimal keeps its letters.
    if (IsHexadecimal())
        return;
    if (m_type == Type::Floating)
        m_pattern = Pattern::ContainsNumber;
    else
        m_pattern = m_type == Type::Signed ? Pattern::Signed : Pattern::Unsigned;
}

void CNumericInput::SetEditFormat(std::wstring_view format)
{
    if (!TakeOneOf(format, L"%"))
        return;
    const std::wstring_view width = TakeDigits(format);
    const bool hasPoint = TakeOneOf(format, L".");
    const std::wstring_view precision = TakeDigits(format);

    // True when point and precision are both there or both missing, so %8f and %8.2f are accepted
    // and %8.f is not. %8.2f allows 8 digits before the point and 2 behind it; the 8 is not a
    // total width.
    if (format == L"f" && hasPoint != precision.empty())
    {
        m_format = Format::Floating;
        m_pattern = Pattern::Floating;
        ReadLimit(width, m_floatingLimits.integer);
        ReadLimit(precision, m_floatingLimits.fraction);
    }
    else if (!hasPoint && (format == L"d" || format == L"x" || format == L"X"))
    {
        // Has to be set before the next line, since IsHexadecimal reads it.
        m_format = format == L"d" ? Format::Decimal : Format::Hexadecimal;
        m_pattern = IsHexadecimal() ? Pattern::Hexadecimal : Pattern::Signed;
        ReadLimit(width, m_digitLimit);
    }
}

bool CNumericInput::Matches(std::wstring_view text) const
{
    Digits digits;
    if (!MatchPattern(text, digits))
        return false;
    if (m_format == Format::None)
        return IsWithin(text.size(), m_maxLength);
    if (text.size() > LongestNumber)
        return false;
    // Only digits count here, not the sign: %5d admits -12345.
    if (m_format != Format::Floating)
        return IsWithin(digits.integer, m_digitLimit);
    return IsWithin(digits.integer, m_floatingLimits.integer) && IsWithin(digits.fraction, m_floatingLimits.fraction);
}

bool CNumericInput::MatchPattern(std::wstring_view text, Digits& digits) const
{
    if (m_pattern == Pattern::Signed || m_pattern == Pattern::Floating)
        TakeOneOf(text, L"-");
    else if (m_pattern == Pattern::ContainsNumber)
        text.remove_prefix(std::min(text.find_first_of(DecimalDigits), text.size()));

    digits.integer = TakeDigits(text, m_pattern == Pattern::Hexadecimal ? HexadecimalDigits : DecimalDigits).size();
    // Settled before the point is taken off; otherwise "12." would pass as a whole number.
    const bool whole = digits.integer > 0 && text.empty();
    if (TakeOneOf(text, L"."))
        digits.fraction = TakeDigits(text).size();

    switch (m_pattern)
    {
    case Pattern::Any: return true;
    case Pattern::ContainsNumber: return digits.integer > 0;
    // Needs no digit at all: an empty text, "-" and ".5" pass here, whereas the whole-number
    // patterns want at least one digit.
    case Pattern::Floating: return IsNothingOrExponent(text);
    default: return whole;
    }
}

bool CNumericInput::IsIntermediate(std::wstring_view text, wchar_t typed) const
{
    const bool floating = m_type == Type::Floating;
    // Only the value type counts here, not the edit format. With EFloat, "1" can take an e and
    // "1e" a minus, but "1e-" can take neither. With EInt8 a minus is admitted only into an empty
    // text.
    if (typed == L'-')
        return text.empty() ? floating || m_type == Type::Signed
                            : floating && ExponentMarks.find(text.back()) != text.npos;
    return floating && ExponentMarks.find(typed) != text.npos && text.find_first_of(ExponentMarks) == text.npos;
}

} // namespace zelvan
