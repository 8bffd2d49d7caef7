/*
 * Pins down the string helpers, mainly at their edges: empty arguments, embedded nulls, missing
 * separators and ranges past the end. The stream tests run against LimitedStream, an in-memory
 * stream that can fall short of the requested size or answer with a chosen result. FailureOf turns
 * the resulting exception into text, so both its kind and its message are compared.
 */
#include "framework/core/util/StringUtilities.h"

#include "tests/util/Failures.h"

namespace zelvan::test
{
namespace
{

using S = CStringUtilities;
using namespace std::string_view_literals;
using testing::ElementsAre;
using testing::StartsWith;

// The minus sign belongs to the prefix because the HRESULT is printed as a signed decimal and the
// read failures tested here are negative. The prefix for writing leaves it out, since S_FALSE
// prints as 1.
constexpr char ReadFailed[] = "runtime error: CStringUtilities::ReadFromStream: Failed reading from stream. HRESULT=-";
constexpr char WriteFailed[] = "runtime error: CStringUtilities::WriteToStream: Failed writing to stream. HRESULT=";

// Moves bytes until its room is used up, and answers the same result however many that were.
struct LimitedStream final : IStream
{
    explicit LimitedStream(std::string_view content, size_t room = 100, HRESULT result = S_OK)
        : bytes{content}, room{room}, result{result}
    {
    }

    STDMETHODIMP Read(void* data, ULONG size, ULONG* read) override
    {
        *read = bytes.copy(static_cast<char*>(data), size);
        // What was read is removed from the front and Write appends at the back, so the same
        // stream can be written and then read in order.
        bytes.erase(0, *read);
        return result;
    }
    // The room counts the bytes already held, so the content must never be longer than the room,
    // or the unsigned subtraction would wrap.
    STDMETHODIMP Write(const void* data, ULONG size, ULONG* written) override
    {
        *written = std::min<size_t>(size, room - bytes.size());
        bytes.append(static_cast<const char*>(data), *written);
        return result;
    }

    STDMETHODIMP QueryInterface(REFIID, void**) override { return E_NOINTERFACE; }
    // The tests keep the stream as a local object, so the reference counts are constant and
    // Release destroys nothing.
    STDMETHODIMP_(ULONG) AddRef() override { return 1; }
    STDMETHODIMP_(ULONG) Release() override { return 1; }
    STDMETHODIMP Seek(LARGE_INTEGER, DWORD, ULARGE_INTEGER*) override { return E_NOTIMPL; }
    STDMETHODIMP SetSize(ULARGE_INTEGER) override { return E_NOTIMPL; }
    STDMETHODIMP CopyTo(IStream*, ULARGE_INTEGER, ULARGE_INTEGER*, ULARGE_INTEGER*) override { return E_NOTIMPL; }
    STDMETHODIMP Commit(DWORD) override { return E_NOTIMPL; }
    STDMETHODIMP Revert() override { return E_NOTIMPL; }
    STDMETHODIMP LockRegion(ULARGE_INTEGER, ULARGE_INTEGER, DWORD) override { return E_NOTIMPL; }
    STDMETHODIMP UnlockRegion(ULARGE_INTEGER, ULARGE_INTEGER, DWORD) override { return E_NOTIMPL; }
    STDMETHODIMP Stat(STATSTG*, DWORD) override { return E_NOTIMPL; }
    STDMETHODIMP Clone(IStream**) override { return E_NOTIMPL; }

    std::string bytes;
    size_t room;
    HRESULT result;
};

// The stream is taken by value, so each case starts with its own content.
std::string FailureOfReading(LimitedStream stream)
{
    return FailureOf([&] { S::ReadFromStream(&stream); });
}

std::string FailureOfWriting(LimitedStream stream)
{
    return FailureOf([&] { S::WriteToStream(L"ab", &stream); });
}

TEST(StringUtilities, ReplacesTheFirstOccurrenceOnly)
{
    EXPECT_EQ(S::Replace(L"{0} of {0}", L"{0}", L"7"), L"7 of {0}");
    EXPECT_EQ(S::Replace(L"text", L"{0}", L"7"), L"text");
    // An empty search text is found at position 0, so the replacement is put in front.
    EXPECT_EQ(S::Replace(L"text", L"", L"7"), L"7text");
}

TEST(StringUtilities, ComparesLengthsThenCharactersUpToANul)
{
    EXPECT_TRUE(S::Equals(L"Valve", L"vALVE", true));
    EXPECT_FALSE(S::Equals(L"Valve", L"vALVE", false));
    EXPECT_FALSE(S::Equals(L"Valve", L"Valves", true));
    // Both texts have length 3 and agree up to the null, where the comparison ends, so the
    // differing last characters do not count. The sv suffix is needed to keep the characters after
    // the null.
    EXPECT_TRUE(S::Equals(L"a\0b"sv, L"a\0c"sv, false));
    EXPECT_TRUE(S::Equals({}, L"", false));
}

// Without a separator in the text, both functions return the whole text. An empty separator is
// found at the start, so nothing comes before it. AfterLast continues one character after the
// start of the match, which for "a::b" leaves ":b".
TEST(StringUtilities, CutsAtASeparator)
{
    EXPECT_EQ(S::BeforeFirst(L"6.0.2900.2180", L"."), L"6");
    EXPECT_EQ(S::BeforeFirst(L"6", L"."), L"6");
    EXPECT_EQ(S::BeforeFirst(L"6", L""), L"");
    EXPECT_EQ(S::AfterLast(L"6.0.2900.2180", L"."), L"2180");
    EXPECT_EQ(S::AfterLast(L"6", L"."), L"6");
    EXPECT_EQ(S::AfterLast(L"6.", L"."), L"");
    EXPECT_EQ(S::AfterLast(L"a::b", L"::"), L":b");
}

TEST(StringUtilities, SubstringIsEmptyUnlessTheWholeRangeExists)
{
    EXPECT_EQ(S::Substring(L"valve", 2, 3), L"lve");
    EXPECT_EQ(S::Substring(L"valve", 2, 4), L"");
    // Start plus count would wrap to 1 in 32 bits here and in the next case, so a check on the
    // plain sum would accept the range.
    EXPECT_EQ(S::Substring(L"valve", 2, UINT_MAX), L"");
    EXPECT_EQ(S::Substring(L"valve", UINT_MAX, 2), L"");
}

TEST(StringUtilities, TrimsFourKindsOfWhiteSpace)
{
    EXPECT_EQ(S::TrimLeft(L"\t\n\r a b "), L"a b ");
    EXPECT_EQ(S::TrimRight(L" a b\t\n\r "), L" a b");
    // The no-break space and the vertical tab are not among the four kinds and stay.
    EXPECT_EQ(S::Trim(L" \u00A0a\v "), L"\u00A0a\v");
    EXPECT_EQ(S::Trim(L" \t "), L"");
}

// Each character of the last argument is a separator of its own, so ",." encloses an empty part,
// and the final dot leaves another. The vector is not cleared between the calls. Without
// separators, or with an empty text, the whole text is the one part.
TEST(StringUtilities, SplitAppendsEveryPartAlsoTheEmptyOnes)
{
    std::vector<std::wstring> parts;
    S::Split(L"1.2,.4.", parts, L".,");
    S::Split(L"5.6", parts, L"");
    S::Split(L"", parts, L".");
    EXPECT_THAT(parts, ElementsAre(L"1", L"2", L"", L"4", L"", L"5.6", L""));
}

TEST(StringUtilities, JoinLeavesOneSeparator)
{
    // The four combinations have none, one or two separators at the seam, and all give the same
    // path.
    for (const wchar_t* first : {L"dir", L"dir\\"})
    {
        for (const wchar_t* second : {L"file", L"\\file"})
            EXPECT_EQ(S::Join(first, second, L"\\"), L"dir\\file");
    }
    EXPECT_EQ(S::Join(L"a", L"b", L""), L"ab");
}

TEST(StringUtilities, ChangesCaseBeyondAsciiAndAppends)
{
    EXPECT_EQ(S::ToUpper(L"\u00F6ffnen"), L"\u00D6FFNEN");
    std::wstring text = S::ToLower(L"\u00D6L");
    // The calls work from the inside out on the same string, each returning it for the next. The
    // null text adds nothing.
    S::AppendNumber(S::AppendString(S::AppendText(S::AppendText(text, nullptr), L":"), L" "), -7);
    EXPECT_EQ(text, L"\u00F6l: -7");
}

TEST(StringUtilities, AStreamHoldsTheByteCountAndTheUnits)
{
    LimitedStream stream{""};
    S::WriteToStream(L"a\0\u20AC"sv, &stream);
    S::WriteToStream(L"", &stream);
    // Three units make 6 bytes, so the count is 6 in four bytes, lowest first, followed by the
    // units in the same byte order. The empty text is a count of zero and nothing else.
    EXPECT_EQ(stream.bytes, "\6\0\0\0a\0\0\0\xAC\x20\0\0\0\0"sv);
    EXPECT_EQ(S::ReadFromStream(&stream), L"a\0\u20AC"sv);
    EXPECT_EQ(S::ReadFromStream(&stream), L"");
}

// Three bytes hold one whole unit and a spare byte. The spare byte must be consumed as well, or
// the next read would start in the middle of this text.
TEST(StringUtilities, AnOddByteCountIsReadInFull)
{
    LimitedStream stream{"\3\0\0\0a\0b"sv};
    EXPECT_EQ(S::ReadFromStream(&stream), L"a");
    EXPECT_EQ(stream.bytes, "");
}

TEST(StringUtilities, AStreamThatMovesFewerBytesThanAskedHasFailed)
{
    // Two bytes are too few for the count. In the next case the count promises 4 bytes and only 2
    // follow.
    EXPECT_THAT(FailureOfReading(LimitedStream{"\0\0"sv}), StartsWith(ReadFailed));
    EXPECT_THAT(FailureOfReading(LimitedStream{"\4\0\0\0a\0"sv}), StartsWith(ReadFailed));
    EXPECT_THAT(FailureOfWriting(LimitedStream{"", 2}), StartsWith(WriteFailed));
    // The text "ab" needs 4 bytes for the count and 4 for the units, so a room of 7 fails at the
    // last byte, while a room of 2 is too small even for the count.
    EXPECT_THAT(FailureOfWriting(LimitedStream{"", 7}), StartsWith(WriteFailed));
}

TEST(StringUtilities, StreamFailuresCarryTheResult)
{
    // All bytes fit, so the result alone makes this a failure: S_FALSE is a success code in COM,
    // but only S_OK is accepted.
    EXPECT_EQ(FailureOfWriting(LimitedStream{"", 100, S_FALSE}), std::string{WriteFailed} + "1");
    EXPECT_EQ(FailureOfReading(LimitedStream{"\0\0\0\0"sv, 100, E_FAIL}), std::string{ReadFailed} + "2147467259");
    EXPECT_EQ(FailureOf([] { S::WriteToStream(L"", nullptr); }),
              "invalid argument: CStringUtilities::WriteToStream: Stream is null");
    EXPECT_EQ(FailureOf([] { S::ReadFromStream(nullptr); }),
              "invalid argument: CStringUtilities::ReadFromStream: Stream is null");
}

} // namespace
} // namespace zelvan::test
