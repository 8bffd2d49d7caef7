/*
 * Checks the functions that turn FDT enumeration values into their words and back. ExpectWords
 * walks a pair of parse and format functions through the numbers from 0 to the last one, then
 * tries a word and two numbers outside the table. Each call supplies the last entry and the
 * answers for unknown input, so the tables themselves are not repeated here. Enumerations that are
 * tested in one direction only have single expectations instead.
 */
#include "framework/core/util/FdtWords.h"

#include <gtest/gtest.h>

namespace zelvan::test
{
namespace
{

// One row of a table. As the argument named unknown, the two halves are independent: the number is
// what an unknown word parses to, and the word is what an unknown number formats to.
struct NumberAndWord
{
    int number;
    std::wstring word;
};

template <class Enum>
int Parsed(void (*parse)(std::wstring_view, Enum&), std::wstring_view word)
{
    // Minus one is no expected result in these tests, so a parser that leaves its output untouched
    // is caught.
    Enum value{-1};
    parse(word, value);
    return static_cast<int>(value);
}

// A word that is missing or added anywhere in a table shifts the last one.
template <class Enum>
void ExpectWords(void (*parse)(std::wstring_view, Enum&), std::wstring (*format)(Enum), const NumberAndWord& last,
                 const NumberAndWord& unknown)
{
    SCOPED_TRACE(last.word);
    EXPECT_EQ(format(Enum{last.number}), last.word);
    for (int number = 0; number <= last.number; ++number)
    {
        const std::wstring word = format(Enum{number});
        // A number inside the table may have no word. Its empty text then parses like an unknown
        // word, so the trip back ends at the default number and not at the start.
        EXPECT_EQ(Parsed(parse, word), word.empty() ? unknown.number : number);
    }
    // A trailing space makes the word unknown, because parsing compares the whole text without
    // trimming it.
    EXPECT_EQ(Parsed(parse, last.word + L" "), unknown.number);
    EXPECT_EQ(format(Enum{last.number + 1}), unknown.word);
    EXPECT_EQ(format(Enum{-1}), unknown.word);
}

TEST(FdtWords, WordsParseBackAndTheUnknownHasADefault)
{
    ExpectWords(ParseFdtOperationPhase, FormatFdtOperationPhase, {4, L"service"}, {0, L"notSupported"});
    ExpectWords(ParseFdtDataSetState, FormatFdtDataSetState, {3, L"allDataLoaded"}, {0, L"default"});
    ExpectWords(ParseFdtUserLevel, FormatFdtUserLevel, {3, L"planningEngineer"}, {0, L"observer"});
    ExpectWords(ParseFdtCommunicationError, FormatFdtCommunicationError, {11, L"sequenceTimeExpired"}, {0, L""});
    ExpectWords(ParseFdtMessageAnswer, FormatFdtMessageAnswer, {7, L"buttonNo"}, {0, L""});
    ExpectWords(ParseFdtDocumentSource, FormatFdtDocumentSource, {2, L"oem"}, {0, L""});
    ExpectWords(ParseFdtDocumentType, FormatFdtDocumentType, {3, L"miscellaneous"}, {0, L""});
    ExpectWords(ParseFdtDocumentLocation, FormatFdtDocumentLocation, {2, L"exe"}, {0, L""});
    ExpectWords(ParseFdtAddressingMode, FormatFdtAddressingMode, {2, L"openGUI"}, {0, L""});
    // Here an unknown word parses to 1, the last number, while an unknown number still formats to
    // the empty text.
    ExpectWords(ParseFdtSupportLevel, FormatFdtSupportLevel, {1, L"required"}, {1, L""});
    ExpectWords(ParseFdtCompleteness, FormatFdtCompleteness, {1, L"partial"}, {1, L""});
    ExpectWords(ParseFdtSetAddressMode, FormatFdtSetAddressMode, {2, L"setNextValidAddress"}, {1, L""});
    ExpectWords(ParseFdtApplicationId, FormatFdtApplicationId, {16, L"fdtNetworkManagement"}, {0, L""});
    ExpectWords(ParseFdtDataType, FormatFdtDataType, {20, L"dtmSpecific"}, {0, L""});
    ExpectWords(ParseFdtStatusFlag, FormatFdtStatusFlag, {4, L"invalid"}, {1, L""});
    ExpectWords(ParseFdtStandardKind, FormatFdtStandardKind, {1, L"specific"}, {1, L""});
    // The last entry doubles as the default: 27 and -1 both format as "others", and an unknown
    // word parses to 26.
    ExpectWords(ParseFdtFunctionalClass, FormatFdtFunctionalClass, {26, L"others"}, {26, L"others"});
    ExpectWords(ParseFdtStatusQuality, FormatFdtStatusQuality, {15, L"goodLocalOverride"}, {14, L""});
    ExpectWords(ParseFdtStatusLimit, FormatFdtStatusLimit, {3, L"constant"}, {0, L"none"});
    ExpectWords(ParseFdtLockError, FormatFdtLockError, {4, L"invalidValue"}, {0, L"dtmSpecific"});
}

TEST(FdtWords, SomeEnumerationsGoOneWayOnly)
{
    EXPECT_EQ(Parsed(ParseFdtRequestResult, L"ok"), 3);
    // The empty word shows the default of each parser, 0 here and 1 for the log level.
    EXPECT_EQ(Parsed(ParseFdtRequestResult, L""), 0);
    EXPECT_EQ(Parsed(ParseLogLevel, L"LOG_LEVEL_LIBRARY_TRACE"), 5);
    EXPECT_EQ(Parsed(ParseLogLevel, L""), 1);

    EXPECT_EQ(FormatFdtMessageType(EFdtMessageType{3}), L"messageStop");
    EXPECT_EQ(FormatFdtMessageType(EFdtMessageType{4}), L"messageInformation");
    EXPECT_EQ(FormatFdtMessageButtons(EFdtMessageButtons{5}), L"buttonsYesNoCancel");
    EXPECT_EQ(FormatFdtMessageButtons(EFdtMessageButtons{6}), L"buttonsOk");
    EXPECT_EQ(FormatFdtSetAddressResult(EFdtSetAddressResult{4}), L"dtmSpecificError");
    EXPECT_EQ(FormatFdtSetAddressResult(EFdtSetAddressResult{5}), L"");
    EXPECT_EQ(FormatFdtVersion(EFdtVersion{1}), L"Fdt 1.2.1");
    EXPECT_EQ(FormatFdtVersion(EFdtVersion{2}), L"Fdt 1.2");
}

TEST(FdtWords, CaseMatters)
{
    // Only the first letter differs from the word for 3, yet the result is the default 0.
    EXPECT_EQ(Parsed(ParseFdtDataSetState, L"AllDataLoaded"), 0);
}

} // namespace
} // namespace zelvan::test
