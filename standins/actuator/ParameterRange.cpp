#include "standins/actuator/ParameterRange.h"

#include "framework/core/util/StringUtilities.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <optional>

namespace zelvan::standins
{
namespace
{

// The whole text as a finite number, or nothing.
std::optional<double> Number(std::wstring_view text, bool whole)
{
    const std::wstring number = CStringUtilities::Trim(text);
    wchar_t* end = nullptr;
    errno = 0;
    const double read =
        whole ? static_cast<double>(std::wcstoll(number.c_str(), &end, 10)) : std::wcstod(number.c_str(), &end);
    if (number.empty() || *end != L'\0' || errno == ERANGE || !std::isfinite(read))
        return {};
    return read;
}

// Whether the parameter's range is one of whole numbers or of other numbers; nothing when it has no range of numbers.
std::optional<bool> WholeRange(const XmlNode& range)
{
    const std::wstring type = range ? range.Attribute(L"type", L"") : L"";
    if (type != L"numericRange" && type != L"numericRange_double")
        return {};
    return type == L"numericRange";
}

} // namespace

void AddRanges(const std::vector<XmlNode>& controls, const XmlNode& values)
{
    for (const XmlNode& control : controls)
    {
        const XmlNode range = control.Child(L"Validator");
        const XmlNode data = values.FindByAttribute(L"//ControlData", L"tag", control.Attribute(L"tag", L""));
        if (range && data)
            data.AppendChild(range.Clone());
    }
}

std::wstring RefusalOutsideRange(const XmlNode& data, const std::wstring& value)
{
    const XmlNode range = data.Child(L"Validator");
    const std::optional<bool> wholeRange = WholeRange(range);
    if (!wholeRange)
        return {};

    const bool whole = *wholeRange;
    const std::wstring min = range.Attribute(L"min", L"");
    const std::wstring max = range.Attribute(L"max", L"");
    const std::wstring step = whole ? range.Attribute(L"step", L"") : L"";
    const std::optional<double> lowest = Number(min, whole);
    const std::optional<double> highest = Number(max, whole);
    const std::optional<double> steps = Number(step, whole);
    if (const std::optional<double> number = Number(value, whole);
        number && (!lowest || *number >= *lowest) && (!highest || *number <= *highest) &&
        (!steps || *steps <= 0 || std::fmod(*number, *steps) == 0))
        return {};

    std::wstring unit = CStringUtilities::Trim(data.Attribute(L"unit", L""));
    if (!unit.empty())
        unit.insert(0, L" ");
    std::wstring taken = whole ? L"a whole number" : L"a number";
    if (lowest && highest)
        taken += L" from " + min + L" to " + max + unit;
    else if (lowest)
        taken += L" of at least " + min + unit;
    else if (highest)
        taken += L" of at most " + max + unit;
    if (steps && *steps > 0)
        taken += L" in steps of " + step;
    return L"The device keeps " + data.Attribute(L"value", L"") + unit + L": it takes " + taken + L".";
}

std::wstring KeptValue(const XmlNode& data, const std::wstring& value)
{
    const std::optional<bool> whole = WholeRange(data.Child(L"Validator"));
    const std::optional<double> number = whole ? Number(value, *whole) : std::nullopt;
    if (!number)
        return value;
    // Without an exponent, and with as many digits as tell the number apart from every other: no digit given is lost.
    // Plus zero, so that a negative zero is kept as zero. No number takes more than 330 characters so.
    char digits[400] = {};
    const auto written = std::to_chars(std::begin(digits), std::end(digits), *number + 0.0, std::chars_format::fixed);
    std::wstring text{std::begin(digits), written.ptr};
    if (!*whole && text.find(L'.') == std::wstring::npos)
        text += L".0";
    return text;
}

} // namespace zelvan::standins
