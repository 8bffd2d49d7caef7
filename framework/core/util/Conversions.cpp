#include "framework/core/util/Conversions.h"

#include "framework/core/util/StringUtilities.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <stdexcept>
#include <utility>

namespace zelvan
{
namespace
{

constexpr char InputIsEmpty[] = "Input is empty";
constexpr char FormatIsNotValid[] = "Input format is not valid";
constexpr char ValueIsOutOfRange[] = "Value is out of range";
constexpr char InvalidIpAddress[] = "Invalid IP address";

constexpr int IpAddressParts = 4;

bool IsDigit(char character)
{
    return character >= '0' && character <= '9';
}

bool IsHexDigit(char character)
{
    return IsDigit(character) || (character >= 'a' && character <= 'f') || (character >= 'A' && character <= 'F');
}

// Positions stay as they are; what lies outside ASCII becomes a character that belongs to no number.
std::string ToAscii(std::wstring_view text)
{
    std::string ascii(text.size(), '\0');
    std::ranges::transform(text, ascii.begin(), [](wchar_t unit) { return unit < 0x80 ? char(unit) : '?'; });
    return ascii;
}

template <class Number, class... Format>
std::wstring Print(std::size_t room, Number value, Format... format)
{
    std::string text(room, '\0');
    return {text.data(), std::to_chars(text.data(), text.data() + room, value, format...).ptr};
}

constexpr std::size_t RoomForNumber = 32;

std::wstring ZeroFilled(unsigned value, std::size_t digits)
{
    const std::wstring text = CConversions::from_uint(value);
    return std::wstring(digits - std::min(digits, text.size()), L'0') + text;
}

// The number at the start of a text. Its range is judged last, since a wrong form is the first thing to report.
template <class Number>
class LeadingNumber
{
public:
    // The base is for integers only.
    explicit LeadingNumber(std::wstring_view text, int base = 10) : m_length{text.size()}
    {
        if (text.empty())
            throw std::invalid_argument{InputIsEmpty};

        const std::string ascii = ToAscii(text);
        std::string_view rest = ascii;
        rest.remove_prefix(std::min(rest.find_first_not_of(" \t\n\v\f\r"), rest.size()));
        m_negative = rest.starts_with('-');
        if (m_negative || rest.starts_with('+'))
            rest.remove_prefix(1);

        const auto [end, error] = ReadMagnitude(rest, base);
        if (error == std::errc::invalid_argument)
            throw std::runtime_error{FormatIsNotValid};
        m_overflow = error == std::errc::result_out_of_range;
        m_end = end - ascii.data();
    }

    // For a number that must be all of the text.
    Number Whole() const
    {
        if (m_end != m_length)
            throw std::runtime_error{FormatIsNotValid};
        return Value();
    }

    Number Partial(std::size_t& end) const
    {
        end = m_end;
        return Value();
    }

private:
    static constexpr bool IsFloating = std::is_floating_point_v<Number>;

    std::from_chars_result ReadMagnitude(std::string_view text, int base)
    {
        const std::from_chars_result noNumber{text.data(), std::errc::invalid_argument};
        if constexpr (IsFloating)
        {
            // Keeps out what from_chars would also take: a second sign, "inf" and "nan".
            if (text.empty() || !(IsDigit(text.front()) || text.front() == '.'))
                return noNumber;
            return std::from_chars(text.data(), text.data() + text.size(), m_magnitude);
        }
        else
        {
            const bool prefixed =
                (text.starts_with("0x") || text.starts_with("0X")) && text.size() > 2 && IsHexDigit(text[2]);
            if (base == 0)
                base = prefixed ? 16 : text.starts_with('0') ? 8 : 10;
            if (base == 16 && prefixed)
                text.remove_prefix(2);
            if (m_negative && std::is_unsigned_v<Number>)
                return noNumber;
            return std::from_chars(text.data(), text.data() + text.size(), m_magnitude, base);
        }
    }

    Number Value() const
    {
        using Wide = std::conditional_t<IsFloating, double, std::int64_t>;
        const Wide value = m_negative ? -Wide(m_magnitude) : Wide(m_magnitude);
        if (m_overflow || value < std::numeric_limits<Number>::lowest() || value > std::numeric_limits<Number>::max())
            throw std::runtime_error{ValueIsOutOfRange};
        return static_cast<Number>(value);
    }

    std::conditional_t<IsFloating, double, std::uint32_t> m_magnitude = 0;
    bool m_negative = false;
    bool m_overflow = false;
    std::size_t m_end = 0;
    std::size_t m_length;
};

bool ReadFlag(std::wstring_view text, std::wstring_view trueWord, std::wstring_view falseWord)
{
    if (text == L"1" || text == trueWord)
        return true;
    if (text == L"0" || text == falseWord || text.empty())
        return false;
    throw std::runtime_error{FormatIsNotValid};
}

} // namespace

std::wstring CConversions::from_int64(std::int64_t value)
{
    return Print(RoomForNumber, value);
}

std::wstring CConversions::from_uint64(std::uint64_t value)
{
    return Print(RoomForNumber, value);
}

std::wstring CConversions::from_variant_bool(VARIANT_BOOL value)
{
    return variant_bool_to_bool(value) ? L"VARIANT_TRUE" : L"VARIANT_FALSE";
}

std::wstring CConversions::from_double(double value)
{
    constexpr int SignificantDigits = 18;
    return Print(RoomForNumber, value, std::chars_format::general, SignificantDigits);
}

std::wstring CConversions::from_double_fixed(double value, int decimals)
{
    const std::size_t room = RoomForNumber + std::numeric_limits<double>::max_exponent10 + std::max(decimals, 0);
    return Print(room, value, std::chars_format::fixed, decimals);
}

std::wstring CConversions::from_byte_array(const std::uint8_t* bytes, std::size_t length)
{
    if ((bytes == nullptr) != (length == 0))
        throw std::invalid_argument{"Input values are inconsistent"};
    return from_byte_array({bytes, length});
}

std::wstring CConversions::from_byte_array(std::span<const std::uint8_t> bytes)
{
    constexpr std::wstring_view Digits = L"0123456789ABCDEF";
    std::wstring text;
    for (const std::uint8_t byte : bytes)
        text += {Digits[byte / 16], Digits[byte % 16]};
    return text;
}

std::wstring CConversions::from_system_time(const SYSTEMTIME* time, bool withTime)
{
    if (!time)
        throw std::invalid_argument{InputIsEmpty};

    std::wstring text =
        ZeroFilled(time->wYear, 4) + L'-' + ZeroFilled(time->wMonth, 2) + L'-' + ZeroFilled(time->wDay, 2);
    if (withTime)
    {
        text += L'T' + ZeroFilled(time->wHour, 2) + L':' + ZeroFilled(time->wMinute, 2) + L':' +
                ZeroFilled(time->wSecond, 2) + L'.' + ZeroFilled(time->wMilliseconds, 3);
    }
    return text;
}

std::wstring CConversions::from_ip_address(std::uint32_t address)
{
    const auto part = [&](int shift) { return from_uchar(static_cast<unsigned char>(address >> shift)); };
    return part(24) + L'.' + part(16) + L'.' + part(8) + L'.' + part(0);
}

bool CConversions::to_bool(std::wstring_view text)
{
    return ReadFlag(text, L"true", L"false");
}

BOOL CConversions::to_win_bool(std::wstring_view text)
{
    return ReadFlag(text, L"TRUE", L"FALSE");
}

long CConversions::to_long(std::wstring_view text, int base)
{
    return LeadingNumber<long>{text, base}.Whole();
}

short CConversions::to_short(std::wstring_view text, int base)
{
    return LeadingNumber<short>{text, base}.Whole();
}

signed char CConversions::to_char(std::wstring_view text, int base)
{
    return LeadingNumber<signed char>{text, base}.Whole();
}

unsigned long CConversions::to_ulong(std::wstring_view text, int base)
{
    return LeadingNumber<unsigned long>{text, base}.Whole();
}

unsigned short CConversions::to_ushort(std::wstring_view text, int base)
{
    return LeadingNumber<unsigned short>{text, base}.Whole();
}

unsigned char CConversions::to_uchar(std::wstring_view text, int base)
{
    return LeadingNumber<unsigned char>{text, base}.Whole();
}

double CConversions::to_double(std::wstring_view text)
{
    return LeadingNumber<double>{text}.Whole();
}

long CConversions::to_long_partial(std::wstring_view text, std::size_t& end, int base)
{
    return LeadingNumber<long>{text, base}.Partial(end);
}

double CConversions::to_double_partial(std::wstring_view text, std::size_t& end)
{
    return LeadingNumber<double>{text}.Partial(end);
}

template <class Integer>
Integer CConversions::parse_integer(std::wstring_view text)
{
    if (text.empty())
        throw std::invalid_argument{InputIsEmpty};

    // from_chars takes a minus sign, for a signed type only, but no plus sign.
    const std::string ascii = ToAscii(text);
    const bool plus = ascii.starts_with('+') && IsDigit(ascii[1]);
    const char* const last = ascii.data() + ascii.size();
    Integer value = 0;
    const auto [end, error] = std::from_chars(ascii.data() + (plus ? 1 : 0), last, value);
    if (error != std::errc{} || end != last)
        throw std::runtime_error{FormatIsNotValid};
    return value;
}

std::int64_t CConversions::to_int64(std::wstring_view text)
{
    return parse_integer<std::int64_t>(CStringUtilities::Trim(text));
}

std::uint64_t CConversions::to_uint64(std::wstring_view text)
{
    return parse_integer<std::uint64_t>(CStringUtilities::Trim(text));
}

std::vector<std::uint8_t> CConversions::to_byte_array(std::wstring_view text, bool removeSpaces)
{
    const std::wstring digits = removeSpaces ? remove_spaces(text) : std::wstring{text};
    if (digits.size() % 2 != 0)
        throw std::invalid_argument{"Invalid argument at CConversions::to_byte_array"};

    std::vector<std::uint8_t> bytes;
    for (std::wstring_view rest = digits; !rest.empty(); rest.remove_prefix(2))
        bytes.push_back(static_cast<std::uint8_t>(to_long(rest.substr(0, 2), 16)));
    return bytes;
}

std::uint32_t CConversions::to_ip_address(std::wstring_view text)
{
    if (text.empty())
        return 0;

    std::uint32_t address = 0;
    for (int number = 1; number <= IpAddressParts; ++number)
    {
        std::size_t end = 0;
        const long part = to_long_partial(text, end);
        if (!std::in_range<std::uint8_t>(part))
            throw std::runtime_error{ValueIsOutOfRange};
        if ((end == text.size()) != (number == IpAddressParts))
            throw std::invalid_argument{InvalidIpAddress};

        address = address << 8 | part;
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return address;
}

std::wstring CConversions::remove_spaces(std::wstring_view text)
{
    std::wstring result{text};
    std::erase(result, L' ');
    return result;
}

} // namespace zelvan
