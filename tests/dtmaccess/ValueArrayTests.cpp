/*
 * Checks what an array descriptor reads from its description and which text its setters send to
 * the DTM. The fixture builds the XML from a list of hexadecimal texts, requests the descriptor,
 * and collects what reached SetParameterValue. A sent text holds the number of elements and then
 * index and digits of each, so 00 0A for element 0 becomes "1;0:000A;". Input that does not fit
 * gives false without a call.
 */
#include "framework/dtmaccess/FFValueArrayParameterDescriptor.h"
#include "tests/dtmaccess/DescribingDtm.h"

namespace zelvan::test
{
namespace
{

using namespace testing;

// Two bytes each, which is four digits in the text sent.
constexpr std::uint8_t Low[] = {0x00, 0x0A};
constexpr std::uint8_t High[] = {0xFF, 0xFE};

class ValueArray : public DescribingDtm
{
protected:
    static std::wstring Array(std::initializer_list<std::wstring> values)
    {
        std::wstring elements;
        for (const std::wstring& value : values)
            elements += L"<ArrayElement index='i' value='" + value + L"' description='d'/>";
        return L"<FFValueArray elementType='Unsigned' valueType='eUInt16'>" + elements + L"</FFValueArray>";
    }

    CFFValueArrayParameterDescriptor& ArrayOf(std::initializer_list<std::wstring> values)
    {
        return Request<CFFValueArrayParameterDescriptor>(EParameterKind::ValueArray, L"", Array(values));
    }

    std::vector<std::wstring> Written() const
    {
        // The last argument is the text sent; the UI id and the parameter come before it.
        std::vector<std::wstring> texts;
        for (const standins::DtmCall& call : dtm->CallsOf("SetParameterValue"))
            texts.push_back(call.arguments.back());
        return texts;
    }
};

TEST_F(ValueArray, AReloadReplacesTheElementsButNotTheUiIdOfWrites)
{
    const auto& array = ArrayOf({L"0001", L"0002"});
    Describe(EParameterKind::ValueArray, Description(L"", Array({L"0003"})));
    Request(UI_ID_DPV0_CONFIGURATION);
    // The write goes out with UI id 2 of the first request, although the reload used 10.
    array.SetElement(0, Low);

    EXPECT_THAT(dtm->Log({"SetParameterValue"}), ElementsAre(L"SetParameterValue(2, 17, 1;0:000A;)"));
    EXPECT_THAT(array.GetElements(), ElementsAre(CFFArrayElement{L"i", L"0003", L"d"}));
    EXPECT_EQ(array.GetElementType(), L"Unsigned");
    EXPECT_EQ(array.GetArrayValueType(), L"eUInt16");
    // The elements are new, but this is still the text that the descriptor was created from.
    EXPECT_EQ(array.GetDescriptionXml(), Description(L"", Array({L"0001", L"0002"})));

    Describe(EParameterKind::ValueArray, Description(L""));
    Request();
    EXPECT_EQ(array.GetElementCount(), 0u);
}

TEST_F(ValueArray, EachSetterSendsItsElementsInOneText)
{
    const auto& array = ArrayOf({L"0000", L"0", L"0"});

    EXPECT_TRUE(array.SetElement(2, High));
    // The elements are sent in the order in which the caller lists them, not sorted by index.
    EXPECT_TRUE(array.SetElements({2, 0}, {Low, High}));
    EXPECT_TRUE(array.SetAllElements(Low));
    EXPECT_TRUE(array.SetElementFromHexText(1, L"beef"));
    // Twelve digits for three elements make four for each. Lower case is accepted and sent as
    // upper case.
    EXPECT_TRUE(array.SetAllFromHexText(L"0102a3B40506"));

    EXPECT_THAT(Written(), ElementsAre(L"1;2:FFFE;", L"2;2:000A;0:FFFE;", L"3;0:000A;1:000A;2:000A;", L"1;1:BEEF;",
                                       L"3;0:0102;1:A3B4;2:0506;"));
}

TEST_F(ValueArray, WhatDoesNotFitTheArrayIsNotSent)
{
    const auto& array = ArrayOf({L"0000", L"0000"});

    // These are the nearest indices outside two elements. One of them in a list stops the whole
    // list, including the good index 0.
    for (const int index : {-1, 2})
    {
        EXPECT_FALSE(array.SetElement(index, Low));
        EXPECT_FALSE(array.SetElements({0, index}, {Low, High}));
        EXPECT_FALSE(array.SetElementFromHexText(index, L"0000"));
    }
    EXPECT_FALSE(array.SetElements({0, 1}, {Low}));
    EXPECT_FALSE(array.SetElements({0}, {Low, High}));
    // Each text is wrong for one element of four digits as well as for both with eight. "00G0" and
    // "0000000G" have a right length but a digit that is not hexadecimal.
    for (const wchar_t* text : {L"", L"00", L"000000", L"00G0", L"0000000G", L"000000000000"})
    {
        EXPECT_FALSE(array.SetElementFromHexText(0, text)) << text;
        EXPECT_FALSE(array.SetAllFromHexText(text)) << text;
    }
    EXPECT_THAT(Written(), IsEmpty());
}

TEST_F(ValueArray, ElementsOfOddWidthAreNotCutInTheWrongPlaces)
{
    // Six digits divide evenly between two elements, but three digits are no whole number of
    // bytes.
    EXPECT_FALSE(ArrayOf({L"000", L"000"}).SetAllFromHexText(L"123456"));
    EXPECT_FALSE(ArrayOf({L"0", L"0"}).SetAllFromHexText(L"12"));
    EXPECT_FALSE(ArrayOf({L"000"}).SetAllFromHexText(L"123"));
    EXPECT_FALSE(ArrayOf({L"000"}).SetElementFromHexText(0, L"123"));
    EXPECT_THAT(Written(), IsEmpty());
}

TEST_F(ValueArray, AnEmptyArrayOnlySendsNoElements)
{
    const auto& array = ArrayOf({});

    EXPECT_FALSE(array.SetElement(0, Low));
    EXPECT_FALSE(array.SetElementFromHexText(0, L""));
    EXPECT_FALSE(array.SetAllFromHexText(L""));
    // Setting all of no elements is a valid request and reaches the DTM as a count of 0. The
    // hexadecimal setters refuse even an empty text.
    EXPECT_TRUE(array.SetAllElements(Low));
    EXPECT_TRUE(array.SetElements({}, {}));
    EXPECT_THAT(Written(), ElementsAre(L"0;", L"0;"));
}

TEST_F(ValueArray, ARejectionIsFalseAndAFailureAnError)
{
    const auto& array = ArrayOf({L"0000"});

    // A text in the answer is the DTM's refusal and becomes false; a failed call throws instead.
    dtm->answers.setParameterValue = [](long, const std::wstring&) { return L"Write-protected"; };
    EXPECT_FALSE(array.SetElement(0, Low));
    EXPECT_FALSE(array.SetAllFromHexText(L"0001"));

    dtm->Fail("SetParameterValue");
    EXPECT_THROW(array.SetElementFromHexText(0, L"0001"), ComError);
    EXPECT_THROW(array.SetAllFromHexText(L"0001"), ComError);
    // Refused and failed writes alike were sent, once each.
    EXPECT_THAT(Written(), SizeIs(4));
}

} // namespace
} // namespace zelvan::test
