/*
 * Covers the range validators and the factory that creates them from the XML description of a
 * control. Most tests describe a control by its attributes and pass a list of inputs with their
 * expected error texts to ExpectVerdicts. There the factory builds one validator with texts and
 * one without, and both must reach the same verdict. The last tests look at descriptions that give
 * no validator and at the way to a custom factory.
 */
#include "framework/core/text/TextProvider.h"
#include "framework/core/text/ValidatorFactory.h"
#include "framework/core/text/Validators.h"
#include "tests/util/Failures.h"
#include "tests/util/GermanLocale.h"

#include <gmock/gmock.h>

namespace zelvan::test
{
namespace
{

// The empty error text stands for a valid input, so one expected string gives both the verdict and
// the message.
constexpr wchar_t Passes[] = L"";
constexpr wchar_t NotWhole[] = L"Input is not a valid whole number";
constexpr wchar_t NotFloating[] = L"Input is not a valid floating number";

// No text source is connected, so the provider answers with its built-in defaults, which the
// expected messages repeat.
const CTextProvider English;

std::wstring Within(const std::wstring& bounds)
{
    return L"Numeric value must be within " + bounds;
}

// Attributes of the Validator element and of the Control element around it. Both are pasted into
// the XML as they are, so they must be well formed.
struct Description
{
    std::wstring validator;
    std::wstring control = {};
};

std::unique_ptr<IValidator> Create(const Description& attributes, const ITextResource* texts = &English,
                                   ICustomValidatorFactory* custom = nullptr)
{
    const XmlNode document =
        XmlNode::Parse(L"<Control " + attributes.control + L"><Validator " + attributes.validator + L"/></Control>");
    // The factory gets the Control element and not the Validator inside it, because valueType and
    // editFormat stand on the control.
    return CValidatorFactory::Instance().CreateValidator(document.Child(L"Control"), texts, custom);
}

// Each value with its error text. A validator without texts must judge alike, and say nothing.
void ExpectVerdicts(const Description& attributes, std::initializer_list<std::pair<const wchar_t*, std::wstring>> cases)
{
    const auto validator = Create(attributes);
    const auto silent = Create(attributes, nullptr);
    ASSERT_TRUE(validator && silent);
    for (const auto& [value, errorText] : cases)
    {
        SCOPED_TRACE(attributes.validator + L": " + value);
        EXPECT_EQ(validator->Validate(Variant{value}), errorText.empty());
        // The text is read after each validation, so a valid input must also clear the message of
        // the one before.
        EXPECT_EQ(validator->GetErrorText(), errorText);
        EXPECT_EQ(silent->Validate(Variant{value}), errorText.empty());
        EXPECT_EQ(silent->GetErrorText(), L"");
    }
}

TEST(Validators, SignedRange)
{
    // The bounds themselves are valid, and a blank after the number is ignored. An empty input
    // counts as no number and not as a value out of range.
    ExpectVerdicts({L"type='numericRange' min='-10' max='20'", L"valueType='EInt16'"}, {{L"-11", Within(L"-10 and 20")},
                                                                                        {L"-10", Passes},
                                                                                        {L"21", Within(L"-10 and 20")},
                                                                                        {L"20 ", Passes},
                                                                                        {L"", NotWhole},
                                                                                        {L"1.5", NotWhole}});
    // A missing min leaves the lower end at the smallest signed 64-bit number, and the message
    // shows it.
    ExpectVerdicts({L"type='numericRange' max='0'"}, {{L"1", Within(L"-9223372036854775808 and 0")}});
}

TEST(Validators, ALoneSignIsNoWholeNumber)
{
    ExpectVerdicts({L"type='numericRange'"}, {{L"-", NotWhole}, {L"+", NotWhole}});
}

// The value type only selects unsigned reading: without a max, the largest 64-bit number passes
// even for EUInt16. Minus five is therefore no number at all, not one below the range. Twelve
// leaves a remainder of 2 when divided by 5.
TEST(Validators, AnUnsignedValueTypeSelectsTheUnsignedRange)
{
    ExpectVerdicts({L"type='numericRange' step='5'", L"valueType='EUInt16'"},
                   {{L"0", Passes},
                    {L"18446744073709551615", Passes},
                    {L"-5", NotWhole},
                    {L"12", L"Input value must be divisible by 5"}});
}

// Counted from min, the steps would be -7, -4, -1 and 2, but -4 and 2 are refused and -6 passes.
// The range is checked first: 8 is off the step as well, yet the message names the bounds. A step
// of zero or less switches the check off.
TEST(Validators, StepsCountFromZeroAndOnlyWithinTheRange)
{
    const wchar_t* const offStep = L"Input value must be divisible by 3";
    ExpectVerdicts({L"type='numericRange' min='-7' max='7' step='3'"},
                   {{L"-6", Passes}, {L"-4", offStep}, {L"2", offStep}, {L"8", Within(L"-7 and 7")}});
    ExpectVerdicts({L"type='numericRange' step='0'"}, {{L"7", Passes}});
    ExpectVerdicts({L"type='numericRange' step='-5'"}, {{L"7", Passes}});
}

TEST(Validators, HexadecimalAndBinaryRangesShowTheirBoundsInDecimal)
{
    // The bounds are hexadecimal, so "10" to "FF" is 16 to 255, and F, which is 15, lies below.
    // The step has no effect here: 0x1F is 31, an odd number, and passes.
    ExpectVerdicts({L"type='numericRange_Hexa' min='10' max='FF' step='2'"},
                   {{L"0x1F", Passes}, {L"1f", Passes}, {L"F", Within(L"16 and 255")}});
    // Hexadecimal input is limited to 32 bits, so one more than FFFFFFFF is refused as no number,
    // even without bounds.
    ExpectVerdicts({L"type='numericRange_hex'"}, {{L"FFFFFFFF", Passes}, {L"100000000", NotWhole}});
    // The type can ask for binary directly, or the edit format "%b" can turn a plain numericRange
    // into it. In the second form the unreadable step does no harm. The max "111" is 7, so "101"
    // passes as 5 and "1000" fails as 8.
    for (const Description& binary :
         {Description{L"type='numericRange_bin' max='111'"},
          Description{L"type='numericRange' max='111' step='x'", L"editFormat='%b' valueType='EUInt8'"}})
        ExpectVerdicts(binary, {{L"101", Passes}, {L"1000", Within(L"0 and 7")}, {L"2", NotWhole}});
}

// An excess of 0.000009 passes at either end and 0.00002 does not, so the tolerance lies between
// the two. The message shows the bounds as plain numbers although the control has an edit format.
// Text that reads as "nan" is refused.
TEST(Validators, FloatingRangeHasAToleranceAtBothBounds)
{
    ExpectVerdicts({L"type='numericRange_double' min='0' max='1'", L"editFormat='%.3f'"},
                   {{L"1.00002", Within(L"0 and 1")},
                    {L"1.000009", Passes},
                    {L"-0.00002", Within(L"0 and 1")},
                    {L"-0.000009", Passes},
                    {L"abc", NotFloating},
                    {L"nan", NotFloating}});
    // A missing max is an infinite bound, which the message prints as "inf".
    ExpectVerdicts({L"type='numericRange_double' min='0'"}, {{L"1e308", Passes}, {L"-1", Within(L"0 and inf")}});
    ExpectVerdicts({L"type='numericRange_double'"}, {{L"-1e308", Passes}});
}

TEST(Validators, FloatingBoundsKeepTheirPointInTheHostsLocale)
{
    // Stays in force to the end of the test and then sets the C locale again, so the decimal comma
    // does not reach other tests.
    const GermanLocale german;
    ExpectVerdicts({L"type='numericRange_double' min='0.5' max='1.25'"},
                   {{L"0.75", Passes}, {L"0,75", NotFloating}, {L"2", Within(L"0.5 and 1.25")}});

    // Built directly, the validator takes a format for its bounds, and the point must stay in that
    // output too.
    CValidatorNumericRange_double formatted{L"0.5", L"1", L"%.2f", &English};
    EXPECT_FALSE(formatted.Validate(Variant{2L}));
    EXPECT_EQ(formatted.GetErrorText(), Within(L"0.50 and 1.00"));
}

// Validate answers false even if fetching the error text throws. The number 2 exceeds max and so
// needs a text, and a null variant is refused in the same way.
TEST(Validators, NothingEscapesAValidation)
{
    struct FailingTexts : CTextProvider
    {
        std::wstring GetTextById(ETextId) const override { throw ComError{E_FAIL}; }
    } const failing;
    for (const wchar_t* description : {L"type='numericRange' max='1'", L"type='numericRange_double' max='1'"})
    {
        const auto validator = Create({description}, &failing);
        EXPECT_FALSE(validator->Validate(Variant{2L}));
        EXPECT_FALSE(validator->Validate(Variant{VARIANT{{{.vt = VT_NULL}}}}));
    }
}

// The type is case-sensitive, and every bound must be readable in the notation of its type: 2 is
// no binary digit, and a decimal comma is no point. Any such failure gives a null pointer and no
// exception, as does a null node.
TEST(ValidatorFactory, ADescriptionThatCannotBeReadGivesNoValidator)
{
    for (const wchar_t* description :
         {L"", L"type='NumericRange'", L"type='numericRange' min='abc'", L"type='numericRange' step='0.5'",
          L"type='numericRange_bin' max='2'", L"type='numericRange_double' max='1,5'"})
        EXPECT_FALSE(Create({description})) << description;
    EXPECT_FALSE(CValidatorFactory::Instance().CreateValidator({}, &English, nullptr));
}

// With several bad texts, the one read first names the failure: the step, then max, then min.
TEST(ValidatorFactory, BoundsAreReadFromTheStepDownToMin)
{
    using F = CValidatorFactory;
    // A blank text is an error, while the empty text for the step in the next case means that none
    // was given, so the failure there comes from max.
    EXPECT_EQ(FailureOf([] { F::CreateSignedValidator(L"x", L"y", L" ", nullptr); }),
              "invalid argument: Input is empty");
    EXPECT_EQ(FailureOf([] { F::CreateUnsignedValidator(L" ", L"-1", L"", nullptr); }),
              "runtime error: Input format is not valid");
    // Both bounds are bad in different ways. The message is about the format of max, "zz", and not
    // about the size of min.
    EXPECT_EQ(FailureOf([] { F::CreateHexValidator(L"100000000", L"zz", nullptr); }),
              "runtime error: Input format is not valid");
    EXPECT_EQ(FailureOf([] { F::CreateBinaryValidator(L"z", L"100000000000000000000000000000000", nullptr); }),
              "runtime error: Value is out of range");
}

TEST(ValidatorFactory, OnlyUnknownTypesGoToTheCustomFactory)
{
    struct Custom : ICustomValidatorFactory
    {
        MOCK_METHOD(std::unique_ptr<IValidator>, CreateValidator, (const XmlNode&, const ITextResource*), (override));
    } custom;
    // Two actions allow exactly two calls, for an unknown type and for a missing one. A bad bound
    // under a known type or a control without a Validator element would be a third call and fail
    // the test.
    EXPECT_CALL(custom, CreateValidator(testing::Property(&XmlNode::Name, L"Control"), &English))
        .WillOnce([] { return CValidatorFactory::CreateHexValidator(L"", L"", nullptr); })
        .WillOnce(testing::Throw(ComError{E_FAIL}));

    EXPECT_TRUE(Create({L"type='checksum'"}, &English, &custom));
    // The custom factory throws this time, and the exception becomes a null pointer.
    EXPECT_FALSE(Create({L""}, &English, &custom));
    EXPECT_FALSE(Create({L"type='numericRange' min='abc'"}, &English, &custom));
    const XmlNode plain = XmlNode::Parse(L"<Control/>").Child(L"Control");
    EXPECT_FALSE(CValidatorFactory::Instance().CreateValidator(plain, &English, &custom));
}

} // namespace
} // namespace zelvan::test
