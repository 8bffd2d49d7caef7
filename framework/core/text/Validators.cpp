#include "framework/core/text/Validators.h"

#include "framework/core/util/Conversions.h"
#include "framework/core/util/StringUtilities.h"
#include "platform/CallScope.h"

#include <array>
#include <clocale>
#include <cwchar>
#include <limits>

namespace zelvan
{
namespace
{

constexpr int Decimal = 10;
constexpr double Tolerance = 1e-5;
constexpr double Infinity = std::numeric_limits<double>::infinity();

std::wstring TextOf(const ITextResource* texts, ETextId id)
{
    std::wstring text;
    if (texts)
        IgnoreFailure([&] { text = texts->GetTextById(id); });
    return text;
}

std::wstring OutOfRangeText(const ITextResource* texts, std::wstring_view min, std::wstring_view max)
{
    const std::wstring withMin = CStringUtilities::Replace(TextOf(texts, ETextId::ValueOutOfRange), L"{min}", min);
    return CStringUtilities::Replace(withMin, L"{max}", max);
}

} // namespace

template <class T>
void TValidatorNumericRange<T>::Init(int base, T min, T max, T step, const ITextResource* texts)
{
    m_texts = texts;
    m_errorText.clear();
    m_min = min;
    m_max = max;
    m_step = step;
    m_base = base;
}

template <class T>
void TValidatorNumericRange<T>::InitFromText(int base, std::wstring_view min, std::wstring_view max,
                                             std::wstring_view step, const ITextResource* texts)
{
    const auto read = [&](std::wstring_view text, T absent) { return text.empty() ? absent : Parse(text, base); };
    using Limits = std::numeric_limits<T>;
    // One order of reading, so that a description with several bad texts always fails with the same message.
    const T stepRead = read(step, 0);
    const T maxRead = read(max, Limits::max());
    const T minRead = read(min, Limits::min());
    Init(base, minRead, maxRead, stepRead, texts);
}

template <class T>
bool TValidatorNumericRange<T>::Validate(const Variant& value)
{
    m_errorText.clear();
    T number = 0;
    if (!IgnoreFailure([&] { number = Parse(value.ToText(), m_base); }))
        m_errorText = TextOf(m_texts, ETextId::NotAWholeNumber);
    else if (number < m_min || number > m_max)
        m_errorText = OutOfRangeText(m_texts, Format(m_min, m_base), Format(m_max, m_base));
    else if (m_step > 0 && number % m_step != 0)
        m_errorText =
            CStringUtilities::Replace(TextOf(m_texts, ETextId::NotDivisibleByStep), L"{step}", Format(m_step, m_base));
    else
        return true;
    return false;
}

template class TValidatorNumericRange<std::int64_t>;
template class TValidatorNumericRange<std::uint64_t>;
template class TValidatorNumericRange<std::uint32_t>;

CValidatorNumericRange::CValidatorNumericRange(std::wstring_view min, std::wstring_view max, std::wstring_view step,
                                               const ITextResource* texts)
{
    InitFromText(Decimal, min, max, step, texts);
}

std::int64_t CValidatorNumericRange::Parse(std::wstring_view text, int) const
{
    return CConversions::to_int64(text);
}

std::wstring CValidatorNumericRange::Format(std::int64_t value, int) const
{
    return CConversions::from_int64(value);
}

CValidatorNumericRangeUnsigned::CValidatorNumericRangeUnsigned(std::wstring_view min, std::wstring_view max,
                                                               std::wstring_view step, const ITextResource* texts)
{
    InitFromText(Decimal, min, max, step, texts);
}

std::uint64_t CValidatorNumericRangeUnsigned::Parse(std::wstring_view text, int) const
{
    return CConversions::to_uint64(text);
}

std::wstring CValidatorNumericRangeUnsigned::Format(std::uint64_t value, int) const
{
    return CConversions::from_uint64(value);
}

template <int Base>
TValidatorNumericRangeInBase<Base>::TValidatorNumericRangeInBase(std::wstring_view min, std::wstring_view max,
                                                                 const ITextResource* texts)
{
    InitFromText(Base, min, max, {}, texts);
}

template <int Base>
std::uint32_t TValidatorNumericRangeInBase<Base>::Parse(std::wstring_view text, int base) const
{
    return CConversions::to_ulong(text, base);
}

template <int Base>
std::wstring TValidatorNumericRangeInBase<Base>::Format(std::uint32_t value, int) const
{
    return CConversions::from_ulong(value);
}

template class TValidatorNumericRangeInBase<2>;
template class TValidatorNumericRangeInBase<16>;

CValidatorNumericRange_double::CValidatorNumericRange_double(std::wstring_view min, std::wstring_view max,
                                                             std::wstring_view editFormat, const ITextResource* texts)
    : m_min{min.empty() ? -Infinity : CConversions::to_double(min)}, m_max{max.empty() ? Infinity
                                                                                       : CConversions::to_double(max)},
      m_editFormat{editFormat.empty() ? L"%g" : editFormat}, m_texts{texts}
{
}

bool CValidatorNumericRange_double::Validate(const Variant& value)
{
    m_errorText.clear();
    double number = 0;
    if (!IgnoreFailure([&] { number = CConversions::to_double(value.ToText()); }))
        m_errorText = TextOf(m_texts, ETextId::NotAFloatingNumber);
    else if (m_min - number > Tolerance || number - m_max > Tolerance)
        m_errorText = OutOfRangeText(m_texts, Format(m_min), Format(m_max));
    else
        return true;
    return false;
}

std::wstring CValidatorNumericRange_double::Format(double value) const
{
    // Room for the largest double in fixed notation.
    std::array<wchar_t, 400> text{};
    std::swprintf(text.data(), text.size() - 1, m_editFormat.c_str(), value);

    // printf writes the decimal point of whatever locale the host has set.
    const wchar_t point = std::btowc(static_cast<unsigned char>(*std::localeconv()->decimal_point));
    return CStringUtilities::Replace(text.data(), {&point, 1}, L".");
}

} // namespace zelvan
