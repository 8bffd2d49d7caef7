/*
 * Checks the XML wrapper: reading attributes, finding nodes, namespaces, cloning and the behaviour
 * of a null node. Lookups that find nothing give an empty optional or a null node, whereas a call
 * on a null node throws. The cloning tests compare the copy with its original and watch the heap
 * to see that discarded copies are released.
 */
#include "framework/core/util/XmlNode.h"

#include "tests/support/HeapBytes.h"
#include "tests/util/Failures.h"

namespace zelvan::test
{
namespace
{

TEST(XmlNode, TellsAMissingAttributeFromAnEmptyOne)
{
    const XmlNode document = XmlNode::Parse(L"<A empty=''/>");
    const XmlNode element = document.Child(L"A");
    EXPECT_EQ(element.Attribute(L"empty", L"absent"), L"");
    EXPECT_EQ(element.Attribute(L"missing", L"absent"), L"absent");
    EXPECT_EQ(element.Attribute(L"missing"), std::nullopt);
    // A document node carries no attributes, which is answered like a missing one and not by an
    // error.
    EXPECT_EQ(document.Attribute(L"empty"), std::nullopt);
}

// The processing instruction is also called B but is no element, and the B inside C is no direct
// child, so the one with id 2 comes first. Children counts every kind of node: the instruction,
// the text, C and two B make 5.
TEST(XmlNode, ChildIsTheFirstDirectElementOfThatName)
{
    const XmlNode root =
        XmlNode::Parse(L"<A><?B instruction?>text<C><B id='1'/><D/></C><B id='2'/><B id='3'/></A>").Child(L"A");
    EXPECT_EQ(root.Child(L"B").Attribute(L"id"), L"2");
    EXPECT_FALSE(root.Child(L"D"));
    EXPECT_EQ(root.Children().size(), 5u);
    EXPECT_EQ(root.SelectAll(L".//B").size(), 3u);
}

TEST(XmlNode, FindsByAValueThatWouldBreakAnExpression)
{
    const XmlNode document = XmlNode::Parse(L"<A><B/><B tag='a'/><B tag='a&apos;b&quot;]' id='found'/></A>");
    // The value holds both kinds of quotes and a bracket, so it could not simply be put between
    // quotes in an XPath expression.
    EXPECT_EQ(document.FindByAttribute(L"//B", L"tag", L"a'b\"]").Attribute(L"id"), L"found");
    // The first B has no tag, and that must not match an empty value.
    EXPECT_FALSE(document.FindByAttribute(L"//B", L"tag", L""));
}

// The document says "f" and the query says "fdt"; they meet because both stand for the same
// namespace. This holds for the parsed attribute and for the element appended later.
TEST(XmlNode, BoundPrefixesFindParsedAndAppendedNodes)
{
    const XmlNode root = XmlNode::Parse(L"<A xmlns:f='urn:fdt' f:id='7'/>").Child(L"A");
    root.AppendElement(L"f:Unit", L"urn:fdt").SetText(L"mm");
    root.BindNamespaces(L"xmlns:fdt='urn:fdt'");
    EXPECT_EQ(root.Select(L"//@fdt:id").Value(), L"7");
    EXPECT_EQ(root.Select(L"./fdt:Unit").Text(), L"mm");
}

TEST(XmlNode, AClonedDocumentIsIndependent)
{
    const XmlNode original = XmlNode::Parse(L"<A value='1'/>");
    const XmlNode clone = original.Clone();
    clone.Child(L"A").SetAttribute(L"value", L"2");
    EXPECT_EQ(original.Select(L"//@value").Value(), L"1");
    EXPECT_EQ(clone.Select(L"//@value").Value(), L"2");
}

TEST(XmlNode, AClonedDocumentKeepsCommentsTextAndPrefixesAndIsFreed)
{
    const XmlNode original = XmlNode::Parse(L"<A xmlns:f='urn:f'><!-- kept --><f:B>a <C/> b</f:B></A>");
    original.BindNamespaces(L"xmlns:f='urn:f'");
    const XmlNode clone = original.Clone();
    // The prefix was bound on the original only, and the clone can still use it. The two blanks in
    // the text stand on either side of the empty C.
    EXPECT_EQ(clone.Select(L"//f:B").Text(), L"a  b");
    EXPECT_THAT(clone.Xml(), testing::HasSubstr(L"<!-- kept -->"));

    // Measured after the first clone, so that memory allocated once does not count. Twenty copies
    // that stayed alive would exceed the limit of 1024 bytes.
    const std::ptrdiff_t bytes = HeapBytes();
    for (int copy = 0; copy < 20; ++copy)
        original.Clone();
    EXPECT_LT(HeapBytes() - bytes, 1024);
}

TEST(XmlNode, ACallOnANullNodeIsAnErrorNotACrash)
{
    const XmlNode null;
    EXPECT_THAT([&] { null.Attribute(L"name"); }, ThrowsComError(E_POINTER));
    EXPECT_THAT([&] { null.Child(L"A"); }, ThrowsComError(E_POINTER));
    EXPECT_THAT([&] { null.Xml(); }, ThrowsComError(E_POINTER));
    EXPECT_THAT([&] { null.AppendElement(L"A"); }, ThrowsComError(E_POINTER));
    // The parent is valid here and the argument is null; the error code is left open.
    EXPECT_THROW(XmlNode::Parse(L"<A/>").Child(L"A").AppendChild(null), ComError);
}

} // namespace
} // namespace zelvan::test
