#pragma once

#include "framework/core/util/XmlNode.h"

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace zelvan
{

// One entry for the frame's audit trail, as a document in FDT's audit-trail schema.
//
// A setter does nothing without a document, or when the document is of another kind than its own. Where a setter takes
// "old", it works on the variable's value before the change, else on the one after it.
class CAuditTrailEvent
{
public:
    enum class Kind
    {
        Function = 0,
        Variable = 1,
        DeviceStatus = 2,
    };

    enum class StatusFlag
    {
        Ok = 0,
        Warning = 1,
        Error = 2,
        Invalid = 3,
    };

    CAuditTrailEvent() = default;
    // A copy would share the document.
    CAuditTrailEvent(const CAuditTrailEvent&) = delete;
    CAuditTrailEvent& operator=(const CAuditTrailEvent&) = delete;

    // A text that is no XML leaves no document.
    void Load(std::wstring_view xml);
    // Empty without a document.
    std::wstring GetXml() const;

    // These four start a new document.
    void CreateDocument(Kind kind);
    void SetFunctionEvent(std::wstring_view display);
    void SetVariableEvent(std::wstring_view name, std::wstring_view oldDisplay, std::wstring_view newDisplay);
    void SetDeviceStatusFlag(StatusFlag flag);

    // These three only change attributes that are there, which a loaded document may have but a new one has not.
    void SetDescriptor(std::wstring_view text);
    void SetVariableDescriptor(std::wstring_view text);
    void SetStatusFlags(bool old, StatusFlag flag);

    // Each call adds one more.
    void SetUnits(bool old, std::wstring_view unit);
    void SetRanges(bool old, std::wstring_view lower, std::wstring_view upper);
    void SetStatusInformation(bool old, std::wstring_view name); // numbered from 0
    void SetDeviceStatusInformation(std::wstring_view name);     // numbered from 1

    // Empty for a number that is no flag.
    static std::wstring StatusFlagToText(StatusFlag flag);

    // Inserts the child, or a deep copy of it, as the first or the last.
    static void InsertChild(const XmlNode& parent, const XmlNode& child, bool clone, bool atFront);
    // Inserts the child behind the leading children that have one of the names.
    static void InsertChildInOrder(const XmlNode& parent, const XmlNode& child,
                                   std::initializer_list<std::wstring_view> precedingNames);

private:
    bool Is(Kind kind) const { return m_document && m_kind == kind; }
    // Null unless the document is of that kind.
    XmlNode Event(Kind kind) const;
    XmlNode Variable(bool old) const;

    std::optional<Kind> m_kind;
    XmlNode m_document;
};

} // namespace zelvan
