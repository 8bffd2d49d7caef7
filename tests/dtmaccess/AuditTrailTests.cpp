/*
 * Checks the XML that CAuditTrailEvent builds and changes through its setters, and the XML that
 * CUserDocumentation writes. A test gives the fixture's event a document by one of the creating
 * calls or by Load, calls setters, and passes the expected text to ExpectDocument. Both texts are
 * parsed and reduced to an outline, so only structure, names and attribute values count. The order
 * of calls matters: a setter works on the document that is there at that moment, and without a
 * fitting one it has no effect.
 */
#include "framework/dtmaccess/AuditTrailEvent.h"
#include "framework/dtmaccess/UserDocumentation.h"

#include <gmock/gmock.h>

#include <set>

namespace zelvan::test
{
namespace
{

using Kind = CAuditTrailEvent::Kind;
using StatusFlag = CAuditTrailEvent::StatusFlag;

// These name the bool that chooses the side of a variable event: true is ChangedFrom, false is
// ChangedTo.
constexpr bool Old = true;
constexpr bool New = false;
// Holds markup characters, both kinds of quotes, characters beyond ASCII, and a literal &amp; that
// would come back as a plain & if it were not escaped itself.
constexpr auto Awkward = L"<a> & &amp; 'b' \"c\" \u00B5\u9600";

// The elements and attributes, without what differs between XML writers: blanks, quotes, namespace declarations.
std::wstring Outline(const XmlNode& node)
{
    // The set sorts the attributes, so their order in the text does not matter.
    std::set<std::wstring> attributes;
    for (const XmlNode& attribute : node.SelectAll(L"@*"))
    {
        if (!attribute.Name().starts_with(L"xmlns"))
            attributes.insert(L" " + attribute.Name() + L"=" + attribute.Value());
    }
    std::wstring outline = L"(" + node.Name();
    for (const std::wstring& attribute : attributes)
        outline += attribute;
    // Children keep their document order, which lets the tests check the schema order. For
    // example, <a y='2' x='1'><b/></a> becomes (a x=1 y=2(b)). Text content is left out and needs
    // a check of its own.
    for (const XmlNode& child : node.SelectAll(L"*"))
        outline += Outline(child);
    return outline + L")";
}

XmlNode Reparsed(std::wstring_view xml)
{
    const XmlNode document = XmlNode::Parse(xml);
    // XPath resolves the fdt prefix through this binding and not through the declarations in the
    // document, so queries with fdt: names depend on it.
    document.BindNamespaces(L"xmlns:fdt='x-schema:FDTDataTypesSchema.xml'");
    return document.Select(L"/*");
}

std::wstring Document(const std::wstring& event, const std::wstring& eventAttributes = L"")
{
    return L"<FDT xmlns='x-schema:DTMAuditTrailSchema.xml' xmlns:fdt='x-schema:FDTDataTypesSchema.xml'>"
           L"<AuditTrailEvent " +
           eventAttributes + L">" + event + L"</AuditTrailEvent></FDT>";
}

// The travel limit, changed from 80 to 95.
std::wstring LimitChange(const std::wstring& insideOld, const std::wstring& insideNew)
{
    return Document(L"<AuditTrailVariableEvent fdt:name='Limit'><ChangedFrom><AuditTrailVariable fdt:display='80'>" +
                    insideOld + L"</AuditTrailVariable></ChangedFrom><ChangedTo><AuditTrailVariable fdt:display='95'>" +
                    insideNew + L"</AuditTrailVariable></ChangedTo></AuditTrailVariableEvent>");
}

std::wstring Entry(int index, const std::wstring& name)
{
    return L"<fdt:EnumeratorEntry index='" + std::to_wstring(index) + L"' name='" + name + L"'/>";
}

std::wstring Unit(const std::wstring& name)
{
    // A unit has the index 1 even when it is the second one in the list, unlike status entries,
    // whose index counts on.
    return L"<fdt:EnumeratorVariable><fdt:Variable>" + Entry(1, name) + L"</fdt:Variable></fdt:EnumeratorVariable>";
}

std::wstring Range(const std::wstring& lower, const std::wstring& upper)
{
    return L"<fdt:Range><fdt:LowerRange><fdt:NumberData number='" + lower + L"'/></fdt:LowerRange>" +
           L"<fdt:UpperRange><fdt:NumberData number='" + upper + L"'/></fdt:UpperRange></fdt:Range>";
}

std::wstring Inside(const std::wstring& name, const std::wstring& children)
{
    return L"<" + name + L">" + children + L"</" + name + L">";
}

class AuditTrail : public testing::Test
{
protected:
    void ExpectDocument(const std::wstring& expected)
    {
        EXPECT_EQ(Outline(Reparsed(event.GetXml())), Outline(Reparsed(expected)));
    }

    void CallAttributeSetters()
    {
        event.SetDescriptor(L"event");
        event.SetVariableDescriptor(L"variable");
        event.SetStatusFlags(Old, StatusFlag::Warning);
        event.SetStatusFlags(New, StatusFlag::Error);
    }

    void CallVariableSetters()
    {
        event.SetUnits(Old, L"mm");
        event.SetRanges(New, L"0", L"1");
        event.SetStatusInformation(Old, L"stale");
    }

    CAuditTrailEvent event;
};

TEST_F(AuditTrail, FunctionEventReplacesTheDocumentAndIgnoresOtherSetters)
{
    // The variable event comes first so that the function event has something to replace; nothing
    // of Limit may remain.
    event.SetVariableEvent(L"Limit", L"80", L"95");
    event.SetFunctionEvent(L"Calibrate");
    CallAttributeSetters();
    CallVariableSetters();
    event.SetDeviceStatusInformation(L"hot");

    ExpectDocument(Document(L"<AuditTrailFunctionEvent fdt:display='Calibrate'/>"));
}

TEST_F(AuditTrail, VariableKeepsUnitRangesAndStatusInSchemaOrder)
{
    event.SetVariableEvent(L"Limit", L"80", L"95");
    // The setters are called in a different order for each side, and neither is the order expected
    // below: unit, ranges, status. Repeated calls add entries behind the earlier ones.
    event.SetStatusInformation(Old, L"stale");
    event.SetUnits(Old, L"mm");
    event.SetRanges(Old, L"0", L"100");
    event.SetRanges(New, L"5", L"99");
    event.SetStatusInformation(New, L"good");
    event.SetUnits(New, L"%");
    event.SetUnits(New, L"deg");
    event.SetRanges(New, L"-1", L"1");
    event.SetStatusInformation(New, L"checked");
    event.SetDeviceStatusInformation(L"of another kind");

    ExpectDocument(LimitChange(Inside(L"fdt:Unit", Unit(L"mm")) + Inside(L"fdt:Ranges", Range(L"0", L"100")) +
                                   Inside(L"fdt:StatusInformation", Entry(0, L"stale")),
                               Inside(L"fdt:Unit", Unit(L"%") + Unit(L"deg")) +
                                   Inside(L"fdt:Ranges", Range(L"5", L"99") + Range(L"-1", L"1")) +
                                   Inside(L"fdt:StatusInformation", Entry(0, L"good") + Entry(1, L"checked"))));
}

TEST_F(AuditTrail, ItsOwnTextLoadsAgainAndGrowsInPlace)
{
    CAuditTrailEvent first;
    first.SetVariableEvent(L"Limit", L"80", L"95");
    first.SetUnits(New, L"mm");
    first.SetStatusInformation(New, L"good");

    event.Load(first.GetXml());
    // The loaded text has a unit and a status but no ranges, so the new element must go between
    // the two. The next status gets index 1 because the loaded entry has 0.
    event.SetRanges(New, L"0", L"100");
    event.SetStatusInformation(New, L"checked");

    ExpectDocument(LimitChange(L"", Inside(L"fdt:Unit", Unit(L"mm")) + Inside(L"fdt:Ranges", Range(L"0", L"100")) +
                                        Inside(L"fdt:StatusInformation", Entry(0, L"good") + Entry(1, L"checked"))));
}

TEST_F(AuditTrail, DeviceStatusEntriesCountFromOne)
{
    event.SetDeviceStatusFlag(StatusFlag::Invalid);
    event.SetDeviceStatusInformation(L"hot");
    // Loading the event's own text must not restart the count: hot keeps 1 and stuck gets 2.
    event.Load(event.GetXml());
    event.SetDeviceStatusInformation(L"stuck");
    CallVariableSetters();

    ExpectDocument(Document(L"<AuditTrailDeviceStatusEvent fdt:statusFlag='invalid'>" +
                            Inside(L"fdt:StatusInformation", Entry(1, L"hot") + Entry(2, L"stuck")) +
                            L"</AuditTrailDeviceStatusEvent>"));
    EXPECT_EQ(CAuditTrailEvent::StatusFlagToText(StatusFlag{0}), L"ok");
    // A value without a name gives an empty text and no exception.
    EXPECT_EQ(CAuditTrailEvent::StatusFlagToText(StatusFlag{4}), L"");
}

TEST_F(AuditTrail, DescriptorsAndFlagsChangeOnlyWhereTheDocumentHasThem)
{
    event.SetVariableEvent(L"Limit", L"80", L"95");
    CallAttributeSetters();
    // Neither descriptors nor flags are in this document, and the setters must not add them.
    ExpectDocument(LimitChange(L"", L""));

    const auto withAttributes = [](std::wstring ofEvent, std::wstring ofVariable, std::wstring from, std::wstring to) {
        return Document(L"<AuditTrailVariableEvent fdt:descriptor='" + ofVariable + L"'>" +
                            Inside(L"ChangedFrom", L"<AuditTrailVariable fdt:statusFlag='" + from + L"'/>") +
                            Inside(L"ChangedTo", L"<AuditTrailVariable fdt:statusFlag='" + to + L"'/>") +
                            L"</AuditTrailVariableEvent>",
                        L"fdt:descriptor='" + ofEvent + L"'");
    };
    // Empty attributes are enough for the setters to fill them in. The old side becomes warning
    // and the new side error, so swapped sides would fail.
    event.Load(withAttributes(L"", L"", L"ok", L"ok"));
    CallAttributeSetters();
    ExpectDocument(withAttributes(L"event", L"variable", L"warning", L"error"));
}

TEST_F(AuditTrail, SettersSkipAMissingDocumentOrVariable)
{
    const auto textAfterAllSetters = [&] {
        CallAttributeSetters();
        CallVariableSetters();
        event.SetDeviceStatusInformation(L"hot");
        return event.GetXml();
    };
    EXPECT_EQ(textAfterAllSetters(), L"");

    event.CreateDocument(Kind::Variable);
    // The text is not well-formed. The failed load must also drop the variable document created
    // before, or the setters would still find it.
    event.Load(L"<FDT>");
    EXPECT_EQ(textAfterAllSetters(), L"");

    event.CreateDocument(Kind::DeviceStatus);
    // A kind outside the known ones likewise leaves no document, not the device status created
    // just before.
    event.CreateDocument(Kind{3});
    EXPECT_EQ(textAfterAllSetters(), L"");

    // Here the document exists but has no AuditTrailVariable on either side, so the setters find
    // no place and leave it unchanged.
    event.Load(Document(L"<AuditTrailVariableEvent/>"));
    textAfterAllSetters();
    ExpectDocument(Document(L"<AuditTrailVariableEvent/>"));
}

TEST_F(AuditTrail, TextsSurviveAsDataInTheFdtNamespace)
{
    event.SetVariableEvent(Awkward, L"", L"");
    event.SetUnits(New, Awkward);

    const XmlNode root = Reparsed(event.GetXml());
    EXPECT_EQ(root.Select(L"//@fdt:name").Value(), Awkward);
    EXPECT_EQ(root.Select(L"//fdt:Unit//fdt:EnumeratorEntry/@name").Value(), Awkward);
}

TEST_F(AuditTrail, InsertChildCanLeaveTheOriginalInPlace)
{
    const XmlNode root = Reparsed(L"<r><a/><b><c/></b></r>");
    // The copy goes to the front and the original b stays, which gives b, a, b. The next call
    // moves a to the end without a copy, which gives b, b, a.
    CAuditTrailEvent::InsertChild(root, root.Child(L"b"), /*clone*/ true, /*atFront*/ true);
    CAuditTrailEvent::InsertChild(root, root.Child(L"a"), /*clone*/ false, /*atFront*/ false);

    EXPECT_EQ(Outline(root), L"(r(b(c))(b(c))(a))");
}

TEST(UserDocumentation, CarriesTheFunctionAndTheText)
{
    CUserDocumentation documentation;
    // Before Set the function is 0 and the text element is there but empty.
    EXPECT_EQ(documentation.ToXml(), L"<UserDocumentation functionId='0'><DocumentationData/></UserDocumentation>");

    documentation.Set(-1002, Awkward);
    const XmlNode root = Reparsed(documentation.ToXml());
    EXPECT_EQ(Outline(root), L"(UserDocumentation functionId=-1002(DocumentationData))");
    EXPECT_EQ(root.Child(L"DocumentationData").Text(), Awkward);
}

} // namespace
} // namespace zelvan::test
