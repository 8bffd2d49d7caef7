#include "framework/core/text/TextProvider.h"

#include "standins/dtm/StandInDtm.h"

#include <gtest/gtest.h>

namespace zelvan::test
{
namespace
{

struct TextProvider : testing::Test
{
    TextProvider() { provider.SetTextSource2(DtmUIContext2{dtm->Unknown()}); }

    // Declared before the provider, so it is created first and destroyed last.
    const ComPtr<standins::StandInDtm> dtm = MakeComObject<standins::StandInDtm>();
    CTextProvider provider;
};

TEST_F(TextProvider, WithoutADtmThereAreOnlyTheDefaults)
{
    const CTextProvider unconnected;
    EXPECT_EQ(unconnected.GetTextById(ETextId::ButtonDisabled), L"This button is currently disabled!");
    // Without a default for the number, the marked key is all there is to show.
    EXPECT_EQ(unconnected.GetTextById(ETextId{2}), L"##UI_TEXT_2");
    EXPECT_EQ(unconnected.GetText(L"KEY"), L"##KEY");
    EXPECT_EQ(unconnected.GetTextOrKey(L"KEY"), L"KEY");
}

// The key for Expand is UI_TEXT_32. An empty answer or one with another marked key is passed on as
// it is.
TEST_F(TextProvider, OnlyTheMarkedKeyItselfBringsTheDefault)
{
    EXPECT_EQ(provider.GetTextById(ETextId::Expand), L"Expand");
    for (const wchar_t* text : {L"Aufklappen", L"", L"##OTHER"})
    {
        dtm->texts[L"UI_TEXT_32"] = text;
        EXPECT_EQ(provider.GetTextById(ETextId::Expand), text);
    }
}

// Two marks are needed: a single "#" is an ordinary text. GetText passes the marked answer on
// unchanged.
TEST_F(TextProvider, AnyMarkedAnswerBringsTheKey)
{
    dtm->texts = {{L"NAME", L"Antrieb"}, {L"SHORT", L"#"}, {L"MARKED", L"##OTHER"}};
    EXPECT_EQ(provider.GetTextOrKey(L"NAME"), L"Antrieb");
    EXPECT_EQ(provider.GetTextOrKey(L"SHORT"), L"#");
    EXPECT_EQ(provider.GetTextOrKey(L"MARKED"), L"MARKED");
    EXPECT_EQ(provider.GetText(L"MARKED"), L"##OTHER");
}

// A failure gives neither the default nor the key, unlike a text that is merely unknown.
TEST_F(TextProvider, AFailingDtmAnswersTheEmptyText)
{
    dtm->Fail("GetText");
    EXPECT_EQ(provider.GetText(L"KEY"), L"");
    EXPECT_EQ(provider.GetTextById(ETextId::Expand), L"");
    EXPECT_EQ(provider.GetTextOrKey(L"KEY"), L"");
}

TEST_F(TextProvider, WithBothSourcesOnlyTheFirstIsAsked)
{
    provider.SetTextSource(DtmUIContext{dtm->Unknown()});
    provider.GetText(L"UNKNOWN");
    ASSERT_EQ(dtm->calls.size(), 1u);
    EXPECT_TRUE(dtm->calls[0].viaOptionalInterface);
}

} // namespace
} // namespace zelvan::test
