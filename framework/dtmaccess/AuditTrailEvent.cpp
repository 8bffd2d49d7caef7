#include "framework/dtmaccess/AuditTrailEvent.h"

#include "framework/core/util/Conversions.h"
#include "framework/core/util/GlobalUtilities.h"

#include <algorithm>

namespace zelvan
{
namespace
{

using Kind = CAuditTrailEvent::Kind;

constexpr std::wstring_view FdtNamespace = L"x-schema:FDTDataTypesSchema.xml";

struct EventFormat
{
    Kind kind;
    std::wstring_view expression;
    std::wstring_view blankEvent;
};

constexpr EventFormat Formats[] = {
    {Kind::Function, L"//AuditTrailFunctionEvent", L"<AuditTrailFunctionEvent fdt:display=''/>"},
    {Kind::Variable, L"//AuditTrailVariableEvent",
     L"<AuditTrailVariableEvent fdt:name=''>"
     L"<ChangedFrom><AuditTrailVariable fdt:display=''/></ChangedFrom>"
     L"<ChangedTo><AuditTrailVariable fdt:display=''/></ChangedTo>"
     L"</AuditTrailVariableEvent>"},
    {Kind::DeviceStatus, L"//AuditTrailDeviceStatusEvent", L"<AuditTrailDeviceStatusEvent fdt:statusFlag=''/>"},
};

// Null for a number that is no kind.
const EventFormat* FormatOf(Kind kind)
{
    const auto format = std::ranges::find(Formats, kind, &EventFormat::kind);
    return format != std::end(Formats) ? format : nullptr;
}

std::wstring FdtDeclaration()
{
    return L"xmlns:fdt='" + std::wstring{FdtNamespace} + L"'";
}

std::wstring BlankDocument(const EventFormat& format)
{
    return L"<?xml version='1.0'?><FDT xmlns='x-schema:DTMAuditTrailSchema.xml' " + FdtDeclaration() +
           L"><AuditTrailEvent>" + std::wstring{format.blankEvent} + L"</AuditTrailEvent></FDT>";
}

// Does nothing when the node is null or lacks the attribute.
void Change(const XmlNode& node, std::wstring_view attributeExpression, std::wstring_view value)
{
    if (node)
        CGlobalUtilities::SetXPathValue(node, attributeExpression, value);
}

XmlNode Append(const XmlNode& parent, std::wstring_view name)
{
    return parent.AppendElement(name, FdtNamespace);
}

// The child of that name; where there is none, a new one that is handed to "place".
template <class Place>
XmlNode EnsureChild(const XmlNode& parent, std::wstring_view name, Place place)
{
    XmlNode child = parent.Child(name);
    if (!child)
    {
        child = parent.CreateElement(name, FdtNamespace);
        place(child);
    }
    return child;
}

void AppendEntry(const XmlNode& parent, size_t index, std::wstring_view name)
{
    const XmlNode entry = Append(parent, L"fdt:EnumeratorEntry");
    entry.SetAttribute(L"index", CConversions::from_uint64(index));
    entry.SetAttribute(L"name", name);
}

void AddStatusInformation(const XmlNode& owner, size_t firstIndex, std::wstring_view name)
{
    if (!owner)
        return;

    const XmlNode information =
        EnsureChild(owner, L"fdt:StatusInformation", [&](const XmlNode& created) { owner.AppendChild(created); });
    AppendEntry(information, firstIndex + information.SelectAll(L"./fdt:EnumeratorEntry").size(), name);
}

} // namespace

void CAuditTrailEvent::Load(std::wstring_view xml)
{
    m_document = CGlobalUtilities::LoadXmlText(xml);
    if (!m_document)
        return;

    m_document.BindNamespaces(FdtDeclaration());
    for (const EventFormat& format : Formats)
    {
        if (m_document.Select(format.expression))
        {
            m_kind = format.kind;
            return;
        }
    }
}

std::wstring CAuditTrailEvent::GetXml() const
{
    return m_document ? m_document.Xml() : L"";
}

void CAuditTrailEvent::CreateDocument(Kind kind)
{
    const EventFormat* format = FormatOf(kind);
    if (!format || !IgnoreFailure([&] { Load(BlankDocument(*format)); }))
        m_document = {};
    m_kind = kind;
}

void CAuditTrailEvent::SetFunctionEvent(std::wstring_view display)
{
    CreateDocument(Kind::Function);
    Change(Event(Kind::Function), L"./@fdt:display", display);
}

void CAuditTrailEvent::SetVariableEvent(std::wstring_view name, std::wstring_view oldDisplay,
                                        std::wstring_view newDisplay)
{
    CreateDocument(Kind::Variable);
    Change(Event(Kind::Variable), L"./@fdt:name", name);
    Change(Variable(true), L"./@fdt:display", oldDisplay);
    Change(Variable(false), L"./@fdt:display", newDisplay);
}

void CAuditTrailEvent::SetDeviceStatusFlag(StatusFlag flag)
{
    CreateDocument(Kind::DeviceStatus);
    Change(Event(Kind::DeviceStatus), L"./@fdt:statusFlag", StatusFlagToText(flag));
}

void CAuditTrailEvent::SetDescriptor(std::wstring_view text)
{
    Change(m_document, L"//AuditTrailEvent/@fdt:descriptor", text);
}

void CAuditTrailEvent::SetVariableDescriptor(std::wstring_view text)
{
    Change(Event(Kind::Variable), L"./@fdt:descriptor", text);
}

void CAuditTrailEvent::SetStatusFlags(bool old, StatusFlag flag)
{
    Change(Variable(old), L"./@fdt:statusFlag", StatusFlagToText(flag));
}

void CAuditTrailEvent::SetUnits(bool old, std::wstring_view unit)
{
    const XmlNode variable = Variable(old);
    if (!variable)
        return;

    const XmlNode units = EnsureChild(variable, L"fdt:Unit", [&](const XmlNode& created) {
        InsertChild(variable, created, /*clone*/ false, /*atFront*/ true);
    });
    AppendEntry(Append(Append(units, L"fdt:EnumeratorVariable"), L"fdt:Variable"), 1, unit);
}

void CAuditTrailEvent::SetRanges(bool old, std::wstring_view lower, std::wstring_view upper)
{
    const XmlNode variable = Variable(old);
    if (!variable)
        return;

    const XmlNode ranges = EnsureChild(
        variable, L"fdt:Ranges", [&](const XmlNode& created) { InsertChildInOrder(variable, created, {L"fdt:Unit"}); });
    const XmlNode range = Append(ranges, L"fdt:Range");
    Append(Append(range, L"fdt:LowerRange"), L"fdt:NumberData").SetAttribute(L"number", lower);
    Append(Append(range, L"fdt:UpperRange"), L"fdt:NumberData").SetAttribute(L"number", upper);
}

void CAuditTrailEvent::SetStatusInformation(bool old, std::wstring_view name)
{
    AddStatusInformation(Variable(old), 0, name);
}

void CAuditTrailEvent::SetDeviceStatusInformation(std::wstring_view name)
{
    AddStatusInformation(Event(Kind::DeviceStatus), 1, name);
}

std::wstring CAuditTrailEvent::StatusFlagToText(StatusFlag flag)
{
    switch (flag)
    {
    case StatusFlag::Ok: return L"ok";
    case StatusFlag::Warning: return L"warning";
    case StatusFlag::Error: return L"error";
    case StatusFlag::Invalid: return L"invalid";
    default: return L"";
    }
}

void CAuditTrailEvent::InsertChild(const XmlNode& parent, const XmlNode& child, bool clone, bool atFront)
{
    const XmlNode inserted = clone ? child.Clone() : child;
    if (atFront)
        InsertChildInOrder(parent, inserted, {});
    else
        parent.AppendChild(inserted);
}

void CAuditTrailEvent::InsertChildInOrder(const XmlNode& parent, const XmlNode& child,
                                          std::initializer_list<std::wstring_view> precedingNames)
{
    for (const XmlNode& sibling : parent.Children())
    {
        if (std::ranges::find(precedingNames, sibling.Name()) == precedingNames.end())
            return parent.InsertBefore(child, sibling);
    }
    parent.AppendChild(child);
}

XmlNode CAuditTrailEvent::Event(Kind kind) const
{
    return Is(kind) ? m_document.Select(FormatOf(kind)->expression) : XmlNode{};
}

XmlNode CAuditTrailEvent::Variable(bool old) const
{
    if (!Is(Kind::Variable))
        return {};
    return m_document.Select(old ? L"//ChangedFrom/AuditTrailVariable" : L"//ChangedTo/AuditTrailVariable");
}

} // namespace zelvan
