/*
 * Checks which texts the conversions read, what they print, and how they refuse bad input.
 * ExpectFailure runs one conversion over several texts and compares the result of FailureOf, so
 * both the exception's kind and its message count. The rules differ between families: the 64-bit
 * readers, for example, treat blanks and overflow unlike the readers for long.
 */
#include "framework/core/util/Conversions.h"

#include "tests/util/Failures.h"
#include "tests/util/GermanLocale.h"

#include <cfloat>

namespace zelvan::test
{
namespace
{

using C = CConversions;
using testing::ElementsAre;

// Each constant is the prefix that FailureOf adds for the exception type, followed by the message.
constexpr char Empty[] = "invalid argument: Input is empty";
constexpr char BadFormat[] = "runtime error: Input format is not valid";
constexpr char OutOfRange[] = "runtime error: Value is out of range";

// Default arguments are lost when a function is passed as a pointer, so callers must spell out the
// base or flag, such as the 10 for to_long.
template <class Conversion, class... Options>
void ExpectFailure(const char* failure, std::initializer_list<const wchar_t*> texts, Conversion convert,
                   Options... options)
{
    for (const wchar_t* text : texts)
        EXPECT_EQ(FailureOf([&] { convert(text, options...); }), failure) << '"' << text << '"';
}

TEST(Conversions, PrintsIntegersOfEveryWidth)
{
    EXPECT_EQ(C::from_char(-128), L"-128");
    EXPECT_EQ(C::from_uchar(255), L"255");
    EXPECT_EQ(C::from_long(LONG_MIN), L"-2147483648");
    EXPECT_EQ(C::from_ulong(ULONG_MAX), L"4294967295");
    EXPECT_EQ(C::from_int64(INT64_MIN), L"-9223372036854775808");
    EXPECT_EQ(C::from_uint64(UINT64_MAX), L"18446744073709551615");
}

TEST(Conversions, ReadsSignedIntegersAndJudgesFormBeforeRange)
{
    EXPECT_EQ(C::to_long(L" \t42"), 42);
    EXPECT_EQ(C::to_long(L"+2147483647"), LONG_MAX);
    EXPECT_EQ(C::to_long(L"-2147483648"), LONG_MIN);
    // The default base is 10, so a leading zero does not mean octal; with base 0 below, the same
    // text is 8.
    EXPECT_EQ(C::to_long(L"010"), 10);
    ExpectFailure(Empty, {L""}, C::to_long, 10);
    // The low byte of U+0131 is the digit 1.
    ExpectFailure(BadFormat, {L"42 ", L" ", L"abc", L"-", L"+-1", L"- 1", L"1.5", L"0x10", L"\u0131", L"99999999999x"},
                  C::to_long, 10);
    ExpectFailure(OutOfRange, {L"2147483648", L"-2147483649", L"99999999999999999999999"}, C::to_long, 10);
}

TEST(Conversions, UnsignedIntegersTakeNoMinusSign)
{
    EXPECT_EQ(C::to_ulong(L"+4294967295"), ULONG_MAX);
    // The C function wcstoul would take "-1" and wrap it to 4294967295. Here the sign itself is
    // refused, even before a zero.
    ExpectFailure(BadFormat, {L"-1", L" -1", L"-0"}, C::to_ulong, 10);
    ExpectFailure(OutOfRange, {L"4294967296"}, C::to_ulong, 10);
}

TEST(Conversions, NarrowIntegersHaveTheirOwnRange)
{
    EXPECT_EQ(C::to_char(L"-128"), -128);
    EXPECT_EQ(C::to_uchar(L"255"), 255);
    EXPECT_EQ(C::to_short(L"-32768"), -32768);
    EXPECT_EQ(C::to_ushort(L"65535"), 65535);
    ExpectFailure(OutOfRange, {L"-129", L"128"}, C::bstr_to_char, 10);
    ExpectFailure(OutOfRange, {L"256"}, C::bstr_to_uchar, 10);
    ExpectFailure(OutOfRange, {L"-32769", L"32768"}, C::to_short, 10);
    ExpectFailure(OutOfRange, {L"65536"}, C::to_ushort, 10);
}

TEST(Conversions, ReadsOtherBases)
{
    EXPECT_EQ(C::to_uint(L"0xFF", 16), 255u);
    EXPECT_EQ(C::to_uint(L"ff", 16), 255u);
    EXPECT_EQ(C::to_int(L"-0X1f", 16), -31);
    EXPECT_EQ(C::to_ulong(L"101", 2), 5u);
    EXPECT_EQ(C::to_long(L"0x10", 0), 16);
    EXPECT_EQ(C::to_long(L"010", 0), 8);
    EXPECT_EQ(C::to_long(L"10", 0), 10);
    // A prefix needs a digit behind it, and a sign may stand only in front of the prefix.
    ExpectFailure(BadFormat, {L"0x", L"0x-1", L"g"}, C::to_ulong, 16);
    ExpectFailure(BadFormat, {L"102", L"0x1"}, C::to_ulong, 2);
}

TEST(Conversions, PartialReadsTellWhereTheNumberEnds)
{
    std::size_t end = 0;
    EXPECT_EQ(C::to_long_partial(L" -12 mm", end), -12);
    // The end counts from the start of the text, leading blank included.
    EXPECT_EQ(end, 4u);
    EXPECT_EQ(C::to_long_partial(L"0xg", end, 16), 0);
    // No hexadecimal digit follows the x, so the number is just the 0 and the x is left unread.
    EXPECT_EQ(end, 1u);
    EXPECT_EQ(C::to_double_partial(L"1.5e+x", end), 1.5);
    // An exponent without digits is not part of the number, which ends after "1.5".
    EXPECT_EQ(end, 3u);
    // ExpectFailure takes its options by value; std::ref hands the conversion this variable and
    // not a copy.
    ExpectFailure(BadFormat, {L"mm"}, C::to_long_partial, std::ref(end), 10);
    ExpectFailure(OutOfRange, {L"1e999 mm"}, C::to_double_partial, std::ref(end));
}

TEST(Conversions, WideIntegersAreTrimmedAndOverflowIsABadFormat)
{
    EXPECT_EQ(C::to_int64(L" -9223372036854775808\r\n"), INT64_MIN);
    EXPECT_EQ(C::to_uint64(L"+18446744073709551615"), UINT64_MAX);
    ExpectFailure(Empty, {L"", L" "}, C::to_int64);
    // 20496382304121724020 wraps in 64 bits to 2049638230412172404. That is more than the
    // 2049638230412172402 read before its last digit, so a check for a shrinking value would miss
    // the overflow.
    ExpectFailure(BadFormat, {L"9223372036854775808", L"20496382304121724020", L"1 2", L"+-1", L"0x1"}, C::to_int64);
    ExpectFailure(BadFormat, {L"18446744073709551616", L"30000000000000000000", L" -5", L"-0"}, C::to_uint64);
}

TEST(Conversions, ALoneSignIsNoNumber)
{
    ExpectFailure(BadFormat, {L"+", L"-", L" - "}, C::to_int64);
    ExpectFailure(BadFormat, {L"+", L"-"}, C::to_uint64);
}

TEST(Conversions, ReadsPlainDecimalDoublesOnly)
{
    EXPECT_EQ(C::to_double(L" -1.5E+2"), -150);
    EXPECT_EQ(C::to_double(L"+.5"), 0.5);
    EXPECT_EQ(C::to_double(L"5."), 5);
    EXPECT_EQ(C::to_double(L"0e999"), 0);
    // The smallest subnormal is accepted, while 1e-999 below, which would become 0, is out of
    // range. A zero may carry any exponent.
    EXPECT_EQ(C::to_double(L"5e-324"), DBL_TRUE_MIN);
    EXPECT_EQ(C::to_double(L"1." + std::wstring(30'000, L'0')), 1);
    ExpectFailure(Empty, {L""}, C::to_double);
    ExpectFailure(BadFormat, {L"inf", L"-infinity", L"nan", L"0x1p3", L".", L"-", L"--1", L"1e", L"1 ", L"1e999x"},
                  C::to_double);
    ExpectFailure(OutOfRange, {L"1.8e308", L"-1e999", L"1e-999"}, C::to_double);
}

TEST(Conversions, PrintsDoubles)
{
    EXPECT_EQ(C::from_double(100), L"100");
    // Eighteen significant digits show that the stored double is not exactly 0.1.
    EXPECT_EQ(C::from_double(0.1), L"0.100000000000000006");
    EXPECT_EQ(C::from_double(-DBL_MAX), L"-1.79769313486231571e+308");
    EXPECT_EQ(C::from_double_fixed(2.678, 2), L"2.68");
    EXPECT_EQ(C::from_double_fixed(2.678, 0), L"3");
    // This text has 351 characters: a sign, 309 digits, the point and 40 decimals.
    EXPECT_EQ(C::to_double(C::from_double_fixed(-DBL_MAX, 40)), -DBL_MAX);
}

TEST(Conversions, TheHostsLocaleDoesNotChangeTheDecimalPoint)
{
    const GermanLocale german;
    EXPECT_EQ(C::to_double(L"1.5"), 1.5);
    ExpectFailure(BadFormat, {L"1,5"}, C::to_double);
    EXPECT_EQ(C::from_double(1.5), L"1.5");
    EXPECT_EQ(C::from_double_fixed(1234.5, 3), L"1234.500");
}

TEST(Conversions, FlagsHaveExactSpellings)
{
    EXPECT_TRUE(C::to_bool(L"1") && C::to_bool(L"true"));
    EXPECT_FALSE(C::to_bool(L"0") || C::to_bool(L"false") || C::to_bool(L""));
    ExpectFailure(BadFormat, {L"True", L"TRUE", L"2", L" 1"}, C::to_bool);
    EXPECT_TRUE(C::to_win_bool(L"1") && C::to_win_bool(L"TRUE"));
    EXPECT_FALSE(C::to_win_bool(L"0") || C::to_win_bool(L"FALSE") || C::to_win_bool(L""));
    ExpectFailure(BadFormat, {L"true", L"false"}, C::to_win_bool);

    EXPECT_EQ(C::from_variant_bool(C::to_variant_bool(true)), L"VARIANT_TRUE");
    // VARIANT_TRUE is -1, and a 1 does not pass for it.
    EXPECT_EQ(C::from_variant_bool(1), L"VARIANT_FALSE");
}

TEST(Conversions, BytesAreHexadecimalPairs)
{
    const std::uint8_t bytes[] = {10, 255};
    EXPECT_EQ(C::from_byte_array(bytes, 2), L"0AFF");
    EXPECT_EQ(C::from_byte_array(nullptr, 0), L"");
    constexpr char Inconsistent[] = "invalid argument: Input values are inconsistent";
    EXPECT_EQ(FailureOf([] { C::from_byte_array(nullptr, 3); }), Inconsistent);
    // A null pointer goes only with length 0, and length 0 only with a null pointer.
    EXPECT_EQ(FailureOf([&] { C::from_byte_array(bytes, 0); }), Inconsistent);

    EXPECT_THAT(C::to_byte_array(L"0aFf"), ElementsAre(10, 255));
    // With the flag, blanks are dropped before the digits are paired.
    EXPECT_THAT(C::to_byte_array(L" 0a F f", true), ElementsAre(10, 255));
    // Without the flag, each pair is read as a number of its own: " 5" is 5, "-1" wraps to 255 and
    // "+f" is 15.
    EXPECT_THAT(C::to_byte_array(L" 5-1+f"), ElementsAre(5, 255, 15));
    EXPECT_THAT(C::to_byte_array(L""), ElementsAre());
    ExpectFailure("invalid argument: Invalid argument at CConversions::to_byte_array", {L"abc"}, C::to_byte_array,
                  false);
    ExpectFailure(BadFormat, {L"zz", L"5 ", L"0x12"}, C::to_byte_array, false);
}

TEST(Conversions, PrintsDatesZeroFilled)
{
    const SYSTEMTIME time{
        .wYear = 987, .wMonth = 3, .wDay = 7, .wHour = 8, .wMinute = 5, .wSecond = 9, .wMilliseconds = 42};
    EXPECT_EQ(C::from_system_time(&time, false), L"0987-03-07");
    EXPECT_EQ(C::from_system_time(&time, true), L"0987-03-07T08:05:09.042");
    EXPECT_EQ(FailureOf([] { C::from_system_time(nullptr, true); }), Empty);
}

TEST(Conversions, AnIpAddressHasFourPartsWithAnySeparator)
{
    EXPECT_EQ(C::from_ip_address(0xC0A80001), L"192.168.0.1");
    EXPECT_EQ(C::to_ip_address(L"192.168.0.1"), 0xC0A80001);
    // One character of any kind separates two parts. Here the x is a separator too, which gives
    // 10, 0, 0 and " +255".
    EXPECT_EQ(C::to_ip_address(L"10,0x0- +255"), 0x0A0000FFu);
    EXPECT_EQ(C::to_ip_address(L""), 0u);
    ExpectFailure("invalid argument: Invalid IP address", {L"10.0.0", L"10.0.0.1x", L"10.0.0.1."}, C::to_ip_address);
    ExpectFailure(OutOfRange, {L"10.0.0.256", L"10.-1.0.0"}, C::to_ip_address);
    ExpectFailure(BadFormat, {L"10..0.1"}, C::to_ip_address);
    // The last separator leaves an empty fourth part, whereas "10..0.1" has a part that starts
    // with a point.
    ExpectFailure(Empty, {L"10.0.0."}, C::to_ip_address);
}

} // namespace
} // namespace zelvan::test
