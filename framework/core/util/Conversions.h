#pragma once

#include <ole2.h>

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zelvan
{

// Values to text and back. Nothing here depends on the locale, which is the host's: the decimal point is always '.'.
//
// Reading fails, in this order, with std::invalid_argument "Input is empty", or with std::runtime_error "Input format
// is not valid" or "Value is out of range".
class CConversions
{
public:
    CConversions() = delete;

    static std::wstring from_bstr(std::wstring_view text) { return std::wstring{text}; }
    static std::wstring from_char(signed char value) { return from_int64(value); }
    static std::wstring from_uchar(unsigned char value) { return from_uint64(value); }
    static std::wstring from_int(int value) { return from_int64(value); }
    static std::wstring from_uint(unsigned value) { return from_uint64(value); }
    static std::wstring from_long(long value) { return from_int64(value); }
    static std::wstring from_ulong(unsigned long value) { return from_uint64(value); }
    static std::wstring from_int64(std::int64_t value);
    static std::wstring from_uint64(std::uint64_t value);
    static std::wstring from_bool(bool value) { return value ? L"1" : L"0"; }
    static std::wstring from_variant_bool(VARIANT_BOOL value);
    // As "%.18g" prints it.
    static std::wstring from_double(double value);
    static std::wstring from_double_fixed(double value, int decimals);
    // Two upper-case hexadecimal digits for each byte. The pointer must be null exactly when the length is 0.
    static std::wstring from_byte_array(const std::uint8_t* bytes, std::size_t length);
    static std::wstring from_byte_array(std::span<const std::uint8_t> bytes);
    // As in 2009-03-07 and 2009-03-07T08:05:09.042.
    static std::wstring from_system_time(const SYSTEMTIME* time, bool withTime);
    static std::wstring from_ip_address(std::uint32_t address);

    static VARIANT_BOOL to_variant_bool(bool value) { return value ? VARIANT_TRUE : VARIANT_FALSE; }
    static bool variant_bool_to_bool(VARIANT_BOOL value) { return value == VARIANT_TRUE; }

    // "1" or "true"; "0", "false" or the empty text.
    static bool to_bool(std::wstring_view text);
    // "1" or "TRUE"; "0", "FALSE" or the empty text.
    static BOOL to_win_bool(std::wstring_view text);

    // White space may precede the number, but nothing may follow it. Base 16 allows the prefix 0x, and base 0 takes the
    // base from the prefix (0x, 0 or none).
    static long to_long(std::wstring_view text, int base = 10);
    static int to_int(std::wstring_view text, int base = 10) { return to_long(text, base); }
    static short to_short(std::wstring_view text, int base = 10);
    static signed char to_char(std::wstring_view text, int base = 10);
    static signed char bstr_to_char(std::wstring_view text, int base = 10) { return to_char(text, base); }
    static unsigned long to_ulong(std::wstring_view text, int base = 10);
    static unsigned to_uint(std::wstring_view text, int base = 10) { return to_ulong(text, base); }
    static unsigned short to_ushort(std::wstring_view text, int base = 10);
    static unsigned char to_uchar(std::wstring_view text, int base = 10);
    static unsigned char bstr_to_uchar(std::wstring_view text, int base = 10) { return to_uchar(text, base); }
    // Digits with an optional fraction and exponent; no "inf", "nan" or hexadecimal.
    static double to_double(std::wstring_view text);

    // Read the number at the start of the text and set end to the position behind it.
    static long to_long_partial(std::wstring_view text, std::size_t& end, int base = 10);
    static double to_double_partial(std::wstring_view text, std::size_t& end);

    // Decimal, with white space allowed on both sides. A number that does not fit counts as a wrong format.
    static std::int64_t to_int64(std::wstring_view text);
    static std::uint64_t to_uint64(std::wstring_view text);

    // Each pair of characters is read as to_long reads base 16, so " 5" is 5 and "-1" is 255.
    static std::vector<std::uint8_t> to_byte_array(std::wstring_view text, bool removeSpaces = false);
    // Any one character separates the parts. The empty text is 0.
    static std::uint32_t to_ip_address(std::wstring_view text);

private:
    static std::wstring remove_spaces(std::wstring_view text);
    template <class Integer>
    static Integer parse_integer(std::wstring_view text);
};

} // namespace zelvan
