/*
 * Exercises the static helpers for XML, the registry, module paths and numbers, and the guard that
 * holds a flag. The XML tests build small documents in memory and separate three outcomes: a node
 * that is found, a node that is missing, and a call that throws. The file and registry tests write
 * real data, read it back through the helper and remove it at the end.
 */
#include "framework/core/util/GlobalUtilities.h"

#include "framework/core/util/AutoFlag.h"
#include "tests/util/Failures.h"

#include <filesystem>
#include <fstream>

namespace zelvan::test
{
namespace
{

using G = CGlobalUtilities;

// Empty text, mismatched tags and a missing file all end in a null node, so callers test the
// result and need not catch anything.
TEST(GlobalUtilities, WhatDoesNotParseIsNoDocument)
{
    EXPECT_FALSE(G::LoadXmlText(L""));
    EXPECT_FALSE(G::LoadXmlText(L"<A><B></A>"));
    EXPECT_FALSE(G::LoadXmlFile(L"C:\\no such file.xml"));
}

TEST(GlobalUtilities, AFileIsLoadedOnReturn)
{
    const auto path = std::filesystem::temp_directory_path() / L"GlobalUtilitiesTests.xml";
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before it is loaded.
    std::ofstream{path} << "<A name='valve'/>";
    EXPECT_EQ(G::GetXPathValue(G::LoadXmlFile(path.native()), L"//@name"), L"valve");
    std::filesystem::remove(path);
}

// An attribute that exists but is empty keeps its empty value; the default is used only if the
// path finds nothing. A path to an element throws even though the element has text, and so does a
// null document, whatever default is given.
TEST(GlobalUtilities, TheDefaultStandsInForAMissingNodeOnly)
{
    const XmlNode document = G::LoadXmlText(L"<A empty=''><B name='b'>text</B></A>");
    EXPECT_EQ(G::GetXPathValue(document, L"//@name", L"default"), L"b");
    EXPECT_EQ(G::GetXPathValue(document, L"//@empty", L"default"), L"");
    EXPECT_EQ(G::GetXPathValue(document, L"//@missing", L"default"), L"default");
    EXPECT_THAT([&] { G::GetXPathValue(document, L"//B", L"default"); }, ThrowsComError(DISP_E_TYPEMISMATCH));
    EXPECT_THAT([] { G::GetXPathValue({}, L"//@name", L"default"); }, ThrowsComError(E_POINTER));
}

TEST(GlobalUtilities, SetXPathValueCreatesNothing)
{
    const XmlNode document = G::LoadXmlText(L"<A name='old'/>");
    EXPECT_TRUE(G::SetXPathValue(document, L"//@name", L"<new> & 'odd'"));
    // The value goes through the serialized document and a second parse, which proves that the
    // markup characters and quotes were escaped on the way out.
    EXPECT_EQ(G::GetXPathValue(G::LoadXmlText(document.Xml()), L"//@name"), L"<new> & 'odd'");
    // A path without a match is reported by false, whereas a path that selects an element throws.
    EXPECT_FALSE(G::SetXPathValue(document, L"/A/@missing", L"1"));
    EXPECT_FALSE(document.Select(L"//@missing"));
    EXPECT_THROW(G::SetXPathValue(document, L"/A", L"1"), ComError);
}

TEST(GlobalUtilities, SetAttributeValueCreatesAttributesButNoElements)
{
    const XmlNode document = G::LoadXmlText(L"<A><B old='1'/></A>");
    const XmlNode element = document.Select(L"//B");
    EXPECT_TRUE(G::SetAttributeValue(document, L"//B", L"new", L"2"));
    // With an empty path the attribute is set on the given node itself.
    EXPECT_TRUE(G::SetAttributeValue(element, L"", L"old", L"3"));
    EXPECT_EQ(element.Attribute(L"new"), L"2");
    EXPECT_EQ(element.Attribute(L"old"), L"3");

    EXPECT_FALSE(G::SetAttributeValue(document, L"/A/C", L"new", L"2"));
    EXPECT_FALSE(document.Select(L"//C"));
    // A null node gives false here, whereas GetXPathValue throws for it.
    EXPECT_FALSE(G::SetAttributeValue({}, L"//B", L"new", L"2"));
}

TEST(GlobalUtilities, ReplaceChildrenCopiesDeeplyAndLeavesTheSource)
{
    const XmlNode destination = G::LoadXmlText(L"<A><Old>0</Old><Old>0</Old></A>").Child(L"A");
    const XmlNode source = G::LoadXmlText(L"<B><C><D>1</D></C><E>2</E></B>").Child(L"B");
    G::ReplaceChildren(destination, source);
    // Source and destination are the same node, so the children must survive being replaced by
    // themselves.
    G::ReplaceChildren(source, source);
    // Both parents must now hold the same two children: the old ones are gone from the
    // destination, and the source has lost nothing.
    for (const XmlNode& parent : {destination, source})
    {
        const auto children = parent.Children();
        ASSERT_EQ(children.size(), 2u);
        EXPECT_EQ(children[0].Child(L"D").Text(), L"1");
        EXPECT_EQ(children[1].Text(), L"2");
    }
}

// The text must fit together with its terminating null: 254 characters take 255 units and are
// read, while 255 characters take 256 and give the empty text. A missing value and a missing key
// give the empty text too.
TEST(GlobalUtilities, ReadsRegistryStringsThatFitItsBuffer)
{
    const wchar_t* const key = L"Software\\ZelvanGlobalUtilitiesTests";
    const auto storedAndRead = [&](const std::wstring& text) {
        // The size of a REG_SZ value is counted in bytes and includes the terminating null.
        RegSetKeyValueW(HKEY_CURRENT_USER, key, L"Value", REG_SZ, text.c_str(), (text.size() + 1) * sizeof(wchar_t));
        return G::ReadRegistryString(HKEY_CURRENT_USER, key, L"Value");
    };
    EXPECT_EQ(storedAndRead(std::wstring(254, L'x')), std::wstring(254, L'x'));
    EXPECT_EQ(storedAndRead(std::wstring(255, L'x')), L"");
    EXPECT_EQ(G::ReadRegistryString(HKEY_CURRENT_USER, key, L"Missing"), L"");
    RegDeleteKeyW(HKEY_CURRENT_USER, key);
    EXPECT_EQ(G::ReadRegistryString(HKEY_CURRENT_USER, key, L"Value"), L"");
}

TEST(GlobalUtilities, TheModuleDirectoryEndsInABackslash)
{
    // A null module stands for the program that runs the tests, so its own executable must be
    // found in the directory.
    EXPECT_TRUE(std::filesystem::exists(G::GetModuleDirectory(nullptr) + L"util-tests.exe"));
    EXPECT_TRUE(G::GetModuleDirectory(GetModuleHandleW(L"kernel32")).ends_with(L"\\"));
}

// Reading skips leading blanks, stops at the first character that is no digit and is decimal, so
// "010" gives 10. A minus sign wraps around, which turns -1 into ULONG_MAX, and a number that is
// too large is held at the same value.
TEST(GlobalUtilities, TextToULongNeverFails)
{
    const std::pair<const wchar_t*, unsigned long> cases[] = {
        {L" +12abc", 12}, {L"abc", 0}, {L"", 0}, {L"010", 10}, {L"-1", ULONG_MAX}, {L"99999999999", ULONG_MAX}};
    for (const auto& [text, number] : cases)
        EXPECT_EQ(G::TextToULong(text), number) << text;
}

// With one decimal, 1.25 becomes 1.3 and -1.25 becomes -1.3, so a half moves away from zero on
// both sides. The results are compared exactly, without a tolerance.
TEST(GlobalUtilities, RoundsHalvesAwayFromZero)
{
    // 2.675 lies just below the half, which only more precision than a double's would notice.
    const std::tuple<double, int, double> cases[] = {{1.25, 1, 1.3}, {-1.25, 1, -1.3}, {1.24, 1, 1.2},  {0.5, 0, 1},
                                                     {-0.5, 0, -1},  {0, 2, 0},        {2.675, 2, 2.68}};
    for (const auto& [value, decimals, rounded] : cases)
        EXPECT_EQ(G::RoundToDecimals(value, decimals), rounded) << value;
}

TEST(AutoFlag, AnInnerGuardClearsTheFlagOfAnOuterOne)
{
    bool flag = false;
    const CAutoFlag outer{&flag};
    EXPECT_TRUE(flag);
    {
        const CAutoFlag inner{&flag};
    }
    // The inner guard sets the flag to false when it ends and does not restore the true it found.
    // The outer guard reads the same variable and sees the change.
    EXPECT_FALSE(outer.GetValue());
}

} // namespace
} // namespace zelvan::test
