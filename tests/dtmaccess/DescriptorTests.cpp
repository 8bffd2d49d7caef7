#include "framework/dtmaccess/DateOrTimeParameterDescriptor.h"
#include "framework/dtmaccess/EnumParameterDescriptors.h"
#include "framework/dtmaccess/FFValueArrayParameterDescriptor.h"
#include "framework/dtmaccess/NumericParameterDescriptor.h"
#include "framework/dtmaccess/StringParameterDescriptor.h"
#include "tests/dtmaccess/DescribingDtm.h"

#include <typeinfo>

namespace zelvan::test
{
namespace
{

using namespace testing;
using enum EParameterKind;
using Descriptors = DescribingDtm;

// The order is label, tooltip, value, unit, name; the ElementsAre lists below rely on it.
std::vector<std::wstring> TextsOf(const IParameterDescription& description)
{
    return {description.GetLabel(), description.GetTooltip(), description.GetValue(), description.GetUnit(),
            description.GetName()};
}

// Compares the whole message, not a part of it, and also accepts exceptions derived from
// std::exception.
auto Fails(const char* message)
{
    return ThrowsMessage<std::exception>(StrEq(message));
}

TEST(ParameterTypes, KeysIgnoreCaseAndNothingElse)
{
    EXPECT_EQ(ParseEValueType(L"eFFDateAndTime"), EValueType{102});
    // An empty text, a key without its width, a trailing blank and a key of the other enumeration
    // are all refused, so neither trimming nor prefix matching takes place.
    for (const wchar_t* text : {L"", L"euint", L"euint8 ", L"eprimitive"})
        EXPECT_THAT([&] { ParseEValueType(text); }, Fails("Can't convert the passed string to EValueType"));

    // EXPECT_EQ evaluates its arguments once, so code++ moves on by one per key and the keys stand
    // for 0 to 4 in this order.
    int code = 0;
    for (const wchar_t* key :
         {L"eUnspecifiedParameterType", L"EPRIMITIVE", L"ereferencearray", L"evaluestruct", L"ereferencestruct"})
        EXPECT_EQ(ParseEParameterType(key), eParameterType{code++}) << key;
    EXPECT_THAT([] { ParseEParameterType(L"efloat"); }, Fails("Can't convert the passed string to eParameterType"));
}

TEST_F(Descriptors, EveryValueTypeHasItsCodeAndSize)
{
    const struct
    {
        std::wstring key;
        int code;
        // Cases that leave this out expect -1, which is what GetByteSize returns for a value type
        // without a size of its own.
        int bytes = -1;
    } cases[] = {{L"euint8", 10, 1},      {L"euint16", 11, 2},   {L"euint24", 12, 3},      {L"euint32", 13, 4},
                 {L"eint8", 18, 1},       {L"eint16", 19, 2},    {L"eint24", 20, 3},       {L"eint32", 21, 4},
                 {L"eindex8", 40},        {L"eindex16", 41},     {L"eindex24", 42},        {L"eindex32", 43},
                 {L"efloat", 50, 4},      {L"eDouble", 51, 8},   {L"eenum8", 60},          {L"eenum16", 61},
                 {L"eenum24", 62},        {L"eenum32", 63},      {L"ebitenum8", 70},       {L"ebitenum16", 71},
                 {L"ebitenum24", 72},     {L"ebitenum32", 73},   {L"epackedascii", 80},    {L"eascii", 81},
                 {L"ebitstring", 82},     {L"edate", 90},        {L"etime", 91},           {L"effvisible", 100},
                 {L"efftimevalue", 101},  {L"effduration", 103}, {L"effdateandtime", 102}, {L"eunknownvaluetype", 0},
                 {L"effvaluearray", 104}, {L"no key", 0},        {L"eboolean", 110},       {L"", 0}};

    // One parameter is reloaded throughout, so each case must also overwrite what the case before
    // it left: eindex8 has to bring the 4 bytes of eint32 back to -1, and "no key" the code 104
    // back to 0. An unknown or empty key gives code 0 here, although ParseEValueType throws for an
    // empty text.
    for (const auto& [key, code, bytes] : cases)
    {
        const auto& number = Request<CNumericParameterDescriptor>(Numeric, L"valueType='" + key + L"'");
        EXPECT_EQ(number.GetValueType(), EValueType{code}) << key;
        EXPECT_EQ(number.GetByteSize(), bytes) << key;
    }
}

TEST_F(Descriptors, KindAndValueTypeSelectTheClassWhichReadsTheFirstControlData)
{
    // A std::type_info cannot be copied, so the tuple holds references. Kind 6 alone does not
    // settle the class; the value type picks one of five.
    const std::tuple<long, std::wstring, const std::type_info&> cases[] = {
        {0, L"efloat", typeid(CNumericParameterDescriptor)},
        {1, L"eascii", typeid(CStringParameterDescriptor)},
        {2, L"eenum8", typeid(CEnumParameterDescriptor)},
        {3, L"ebitenum8", typeid(CBitEnumParameterDescriptor)},
        {6, L"edate", typeid(CDateParameterDescriptor)},
        {6, L"etime", typeid(CTimeParameterDescriptor)},
        {6, L"efftimevalue", typeid(CFFTimeValueParameterDescriptor)},
        {6, L"effdateandtime", typeid(CFFDateTimeParameterDescriptor)},
        {6, L"effduration", typeid(CFFDurationParameterDescriptor)},
        {7, L"effvaluearray", typeid(CFFValueArrayParameterDescriptor)},
    };
    for (const auto& [kind, valueType, type] : cases)
    {
        SCOPED_TRACE(type.name());
        // The second ControlData has a label of its own, which would replace the first one if
        // reading went on past the first element.
        Describe(EParameterKind{kind}, L"<d><ControlData label='\u9600' tooltip='t' value='5' unit='\u00B5m' name='n' "
                                       L"valueType='" +
                                           valueType + L"'/><ControlData label='second'/></d>");
        const auto description = factory.CreateDescriptor(UI_ID_ONLINE, Parameter);
        ASSERT_TRUE(description);
        // Applied to the object, typeid yields exactly the class that was created, where a
        // dynamic_cast would also accept a class derived from the expected one.
        EXPECT_TRUE(typeid(*description) == type);
        EXPECT_THAT(TextsOf(*description), ElementsAre(L"\u9600", L"t", L"5", L"\u00B5m", L"n"));
    }
}

TEST_F(Descriptors, AParameterWithoutDescriptorIsAskedForOnce)
{
    const std::wstring number = Description(L"valueType='efloat'");
    // Parameters 0 to 3 have a good text but kinds for which there is no class. Parameters 4 to 6
    // have kind 6, but nothing to pick a class by: the value type efloat, an empty text, and a
    // text without ControlData.
    dtm->descriptions = {{0, {4, number}}, {1, {5, number}}, {2, {8, number}}, {3, {-1, number}},
                         {4, {6, number}}, {5, {6, L""}},    {6, {6, L"<d/>"}}};

    for (const auto& [parameter, description] : dtm->descriptions)
    {
        // Cleared for each parameter, so that the single call below belongs to this one: the first
        // request asks the DTM, and the second gets the remembered null.
        dtm->calls.clear();
        EXPECT_EQ(factory.GetParameterDescription(UI_ID_ONLINE, parameter), nullptr) << parameter;
        EXPECT_EQ(factory.GetParameterDescription(UI_ID_ONLINE, parameter), nullptr) << parameter;
        EXPECT_THAT(dtm->Log(), SizeIs(1)) << parameter;
    }
}

TEST_F(Descriptors, AKnownParameterIsReloadedInPlaceWhateverKindComes)
{
    // The limits are kept as text, so a max that is no number comes back unchanged.
    auto& number = Request<CNumericParameterDescriptor>(Numeric, L"label='Travel' value='1' min='-5' max='lots'");
    EXPECT_EQ(number.GetMin(), L"-5");
    EXPECT_EQ(number.GetMax(), L"lots");

    Describe(String, Description(L"value='2' max='9'"));
    // Neither the new kind nor another UI id leads to a new object. The class stays that of the
    // first request, and callers may keep their pointer.
    EXPECT_EQ(Request(UI_ID_DPV0_CONFIGURATION), &number);

    // An attribute missing from the new text becomes empty instead of keeping its old value: the
    // label was 'Travel' before.
    EXPECT_THAT(TextsOf(number), ElementsAre(L"", L"", L"2", L"", L""));
    EXPECT_EQ(number.GetMin(), L"");
    EXPECT_EQ(number.GetMax(), L"9");
    EXPECT_THAT(dtm->Log(), ElementsAre(L"GetParameterDescription(2, 17)", L"GetParameterDescription(10, 17)"));
}

TEST_F(Descriptors, AnEmptyDescriptionIsAskedForAgain)
{
    // Kind 6 is left out, since an empty text gives it no value type to choose a class by; it ends
    // as a remembered null.
    for (const EParameterKind kind : {Numeric, String, Enumeration, BitEnumeration, ValueArray})
    {
        Describe(kind, L"");
        // The text changes at the second call to the DTM. 'Late' can therefore only appear if a
        // single CreateDescriptor asks again after an empty answer.
        dtm->AtCall(2, [&] { Describe(kind, Description(L"label='Late'")); });
        EXPECT_EQ(factory.CreateDescriptor(UI_ID_ONLINE, Parameter)->GetLabel(), L"Late");
    }
}

TEST_F(Descriptors, AMalformedDescriptionChangesNothing)
{
    for (const wchar_t* malformed : {L"<ControlData label='cut'", L"<Other label='x'/>", L""})
    {
        SCOPED_TRACE(PrintToString(malformed));
        // Without this, the second round would reload the object that still holds 'Tag' and 8, and
        // the check for empty values would fail.
        factory.DeleteAll();
        Describe(String, malformed);
        const auto& text = dynamic_cast<CStringParameterDescriptor&>(*Request());
        EXPECT_THAT(TextsOf(text), Each(IsEmpty()));
        EXPECT_EQ(text.GetValueType(), EValueType::Unknown);
        EXPECT_EQ(text.GetStringLength(), -1);

        // Now the object has values to lose. A text that cannot be read must leave them as they
        // are, while a readable one would reset the missing attributes.
        Describe(String, Description(L"label='Tag' valueType='ePackedAscii' stringLength='8'"));
        Request();
        Describe(String, malformed);
        Request();
        EXPECT_EQ(text.GetLabel(), L"Tag");
        EXPECT_TRUE(text.IsPacked());
        EXPECT_EQ(text.GetStringLength(), 8);
    }
}

TEST_F(Descriptors, AFailingCallReachesTheCallerAndIsNotRemembered)
{
    // The error has to name the interface as well as the HRESULT, so that a failure of some other
    // call does not pass for this one.
    const auto failure = Throws<ComError>(
        AllOf(Property(&ComError::Result, E_ACCESSDENIED), Property(&ComError::InterfaceId, __uuidof(IDtmUIRequests))));
    Describe(Numeric, Description(L"value='1'"));

    // FailCall counts from the moment it is set, so 1 means the very next call. The request after
    // it succeeds: a failure is not remembered as a null descriptor is.
    dtm->FailCall(1, E_ACCESSDENIED);
    EXPECT_THAT([&] { Request(); }, failure);
    const IParameterDescription* description = Request();
    ASSERT_TRUE(description);

    // This time the object exists already. The failed reload leaves both its value and its place
    // in the factory alone.
    dtm->FailCall(1, E_ACCESSDENIED);
    EXPECT_THAT([&] { Request(); }, failure);
    EXPECT_EQ(description->GetValue(), L"1");
    EXPECT_EQ(Request(), description);
}

TEST_F(Descriptors, ARequestFromInsideTheCallSharesTheDescriptor)
{
    Describe(Numeric, Description(L"value='1'"));
    // Counted before there is a descriptor. The same count after DeleteAll shows that nothing made
    // by the nested requests still holds on to the DTM.
    const ULONG references = dtm->References();
    IParameterDescription* inner = nullptr;
    // The inner request runs to its end while the outer one still waits for its answer, so the
    // outer one has to return the descriptor that is there by then. Once fires a single time,
    // which keeps the inner request from nesting further.
    dtm->Once("GetParameterDescription", [&] { inner = Request(); });

    const IParameterDescription* outer = Request();
    EXPECT_EQ(outer, inner);

    factory.DeleteAll();
    EXPECT_EQ(dtm->References(), references);
}

TEST_F(Descriptors, StringLengthIsAWholeNumberOrAbsent)
{
    // The text is read as decimal, so 010 is 10 and not 8. Trailing characters spoil it, and
    // 2147483648 is one more than a long holds on Windows. Both give -1, the same as an empty
    // attribute, while -4 is taken as it stands.
    const std::pair<std::wstring, long> cases[] = {{L"32", 32}, {L"", -1},    {L"-4", -4},
                                                   {L"8x", -1}, {L"010", 10}, {L"2147483648", -1}};
    for (const auto& [attribute, length] : cases)
    {
        const auto& text =
            Request<CStringParameterDescriptor>(String, L"valueType='eascii' stringLength='" + attribute + L"'");
        EXPECT_EQ(text.GetStringLength(), length) << attribute;
        EXPECT_FALSE(text.IsPacked());
    }
}

// The Other element must be skipped although it has a tag. The largest 32-bit value appears twice,
// to show which of two equal tags is found.
constexpr auto Choices = L"<ChoiceCollection><Choice tag='0' caption='Off' tooltip='closed'/><Other tag='1'/>"
                         L"<Choice tag='4294967295' caption='On' tooltip='open'/>"
                         L"<Choice tag='4294967295' caption='Also on' tooltip='wide open'/></ChoiceCollection>";

TEST_F(Descriptors, ChoicesKeepTheirOrderAndTheLaterTextsWin)
{
    auto& choices = Request<CEnumParameterDescriptor>(Enumeration, L"value='4294967295'", Choices);

    EXPECT_THAT(choices.GetChoices(), ElementsAre(CEnumChoice{L"Off", L"closed", 0}, CEnumChoice{L"On", L"open", ~0u},
                                                  CEnumChoice{L"Also on", L"wide open", ~0u}));
    // The index is that of the first match, while the caption and tooltip come from the last one.
    // With equal tags they belong to different choices, here 1 and 2.
    EXPECT_EQ(choices.GetCurrentChoiceIndex(), 1u);
    EXPECT_EQ(choices.GetCurrentCaption(), L"Also on");
    EXPECT_EQ(choices.GetCurrentTooltip(), L"wide open");
}

TEST_F(Descriptors, ACurrentValueMayBeNoChoiceButMustBeANumber)
{
    // Index 0 also stands for 'no match', so it cannot be told from the choice 'Off'; the empty
    // caption can.
    auto& choices = Request<CEnumParameterDescriptor>(Enumeration, L"value='7'", Choices);
    EXPECT_EQ(choices.GetCurrentChoiceIndex(), 0u);
    EXPECT_EQ(choices.GetCurrentCaption(), L"");
    EXPECT_THAT(choices.GetCaptionMap(), Contains(Pair(7u, L"")));

    // The request itself succeeds. The value is only converted when a getter needs it, and that is
    // where the error appears.
    Request<CEnumParameterDescriptor>(Enumeration, L"value='On'", Choices);
    EXPECT_THAT([&] { choices.GetCurrentChoiceIndex(); }, Fails("Input format is not valid"));

    // No choices are given this time. With nothing to compare, the index is 0 without an error,
    // whereas the tooltip still needs the value and throws.
    Request<CEnumParameterDescriptor>(Enumeration, L"");
    EXPECT_THAT([&] { choices.GetCurrentTooltip(); }, Fails("Input is empty"));
    EXPECT_EQ(choices.GetCurrentChoiceIndex(), 0u);
}

TEST_F(Descriptors, AReloadReplacesTheChoicesUpToTheFirstUnreadableOne)
{
    auto& choices = Request<CEnumParameterDescriptor>(Enumeration, L"", Choices);
    // Reading stops quietly at tag 'x': 3 stays, 5 is not reached and the earlier choices are
    // gone. The description text, however, remains that of the first request.
    Request<CEnumParameterDescriptor>(Enumeration, L"",
                                      L"<ChoiceCollection><Choice tag='3' caption='Local'/><Choice tag='x'/>"
                                      L"<Choice tag='5'/></ChoiceCollection>");

    EXPECT_EQ(choices.GetChoiceCount(), 1u);
    EXPECT_THAT(choices.GetCaptionMap(), ElementsAre(Pair(3u, L"Local")));
    EXPECT_THAT(choices.GetTooltipMap(), ElementsAre(Pair(3u, L"")));
    EXPECT_EQ(choices.GetDescriptionXml(), Description(L"", Choices));
}

TEST_F(Descriptors, AnUnreadableBitFailsTheRequest)
{
    // The first bit can always be read; only the value of the second varies.
    const auto request = [&](const std::wstring& secondValue) -> CBitEnumParameterDescriptor& {
        return Request<CBitEnumParameterDescriptor>(
            BitEnumeration, L"value='12'",
            L"<BitEnumeratorList><BitEnumerator value='1' label='Open'/><BitEnumerator value='" + secondValue +
                L"' label='Fault' tooltip='Jammed'/></BitEnumeratorList>");
    };
    EXPECT_THAT([&] { request(L"0x0C"); }, Fails("Input format is not valid"));

    // The failed request does not stand in the way of this one. A mask may span several bits: 12
    // is 8 and 4.
    auto& bits = request(L"12");
    ASSERT_EQ(bits.GetBitCount(), 2u);
    EXPECT_EQ(bits.GetBits()[1].GetLabel(), L"Fault");
    EXPECT_EQ(bits.GetBits()[1].GetTooltip(), L"Jammed");
    EXPECT_EQ(bits.GetBits()[1].GetMask(), 12u);
    EXPECT_EQ(bits.GetLabelOf(12), L"Fault");
    EXPECT_EQ(bits.GetCurrentTooltip(), L"Jammed");

    // Unlike a malformed description, a bit that cannot be read leaves a half-done reload behind:
    // the old bits are gone and those before the failure are in place.
    EXPECT_THAT([&] { request(L""); }, Fails("Input is empty"));
    EXPECT_THAT(bits.GetLabelMap(), ElementsAre(Pair(1u, L"Open")));
}

using Fields = CDateOrTimeParameterDescriptor::Fields;

TEST_F(Descriptors, DatesAndTimesAreReadWholeOrNotAtAll)
{
    const Fields unchanged{.day = 1, .month = 1, .year = 1990};
    // In " 2021-8-091" the leading blank is skipped and the day takes two digits, leaving the last
    // 1 unread. In "-3--4" the second hyphen separates and the third is a sign. A time value needs
    // no complete match: text after the number is ignored, numbers out of range stop at the limits
    // of 64 bits, and an empty text gives 0. The last case lacks only the two trailing digits, yet
    // not even its date is taken.
    const std::tuple<std::wstring, std::wstring, Fields> cases[] = {
        {L"edate", L"2021-03-09", {.day = 9, .month = 3, .year = 2021}},
        {L"edate", L" 2021-8-091", {.day = 9, .month = 8, .year = 2021}},
        {L"edate", L"2021-03", unchanged},
        {L"edate", L"20210-03-09", unchanged},
        {L"edate", L"2021/03/09", unchanged},
        {L"edate", L"", unchanged},
        {L"etime", L"86399000-12", {.firstNumber = 86399000, .secondNumber = 12}},
        {L"etime", L"5", unchanged},
        {L"effduration", L"-3--4", {.firstNumber = -3, .secondNumber = -4}},
        {L"efftimevalue", L" 12345678901 ticks", {.timeValue = 12345678901}},
        {L"efftimevalue", L"99999999999999999999", {.timeValue = INT64_MAX}},
        {L"efftimevalue", L"-99999999999999999999", {.timeValue = INT64_MIN}},
        {L"efftimevalue", L"", {.timeValue = 0}},
        {L"effdateandtime",
         L"2021-03-09  14:05:08.042 1 7",
         {.day = 9,
          .month = 3,
          .year = 2021,
          .firstNumber = 42,
          .hour = 14,
          .minute = 5,
          .second = 8,
          .firstTrailingDigit = 1,
          .secondTrailingDigit = 7}},
        {L"effdateandtime", L"2021-03-09 14:05:08.042", unchanged},
    };
    for (const auto& [valueType, value, fields] : cases)
    {
        // A reload would keep the class of the case before, and also its fields, which the
        // unchanged cases would then show.
        factory.DeleteAll();
        const auto& descriptor = Request<CDateOrTimeParameterDescriptor>(DateOrTime, L"valueType='" + valueType +
                                                                                         L"' value='" + value + L"'");
        EXPECT_EQ(descriptor.GetFields(), fields) << valueType << " " << value;
    }
}

TEST_F(Descriptors, AReloadedDateIsReadByItsNewValueType)
{
    const auto& date = Request<CDateParameterDescriptor>(DateOrTime, L"valueType='edate' value='2021-03-09'");
    // The object stays a CDateParameterDescriptor but now reads two numbers: 2022, then 4 after
    // the hyphen, with "-10" left over. The efloat after it reads nothing.
    Request<CDateParameterDescriptor>(DateOrTime, L"valueType='etime' value='2022-04-10'");
    Request<CDateParameterDescriptor>(DateOrTime, L"valueType='efloat' value='2023-05-11'");

    // A reload writes only the fields of its own format, so the date of the first request is still
    // there beside the numbers of the second.
    EXPECT_EQ(date.GetFields(), (Fields{.day = 9, .month = 3, .year = 2021, .firstNumber = 2022, .secondNumber = 4}));
}

} // namespace
} // namespace zelvan::test
