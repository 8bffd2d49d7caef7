#pragma once

#include "framework/core/util/XmlNode.h"

#include <windows.h>

#include <string>
#include <string_view>

namespace zelvan
{

// XML by expression, the registry, the module's folder and some arithmetic. XML failures are those of XmlNode.
class CGlobalUtilities
{
public:
    CGlobalUtilities() = delete;

    // Null when the text or the file is not well-formed XML.
    static XmlNode LoadXmlText(std::wstring_view xml) { return XmlNode::Parse(xml); }
    static XmlNode LoadXmlFile(std::wstring_view path) { return XmlNode::Load(path); }

    // The default stands in for a missing node only: an empty attribute is the empty text, and an element a ComError.
    static std::wstring GetXPathValue(const XmlNode& node, std::wstring_view expression,
                                      std::wstring_view defaultValue = {});
    // False when the expression selects nothing.
    static bool SetXPathValue(const XmlNode& node, std::wstring_view expression, std::wstring_view value);
    // Adds the attribute where it is missing. An empty expression means the node itself. False without an element.
    static bool SetAttributeValue(const XmlNode& node, std::wstring_view elementExpression, std::wstring_view name,
                                  std::wstring_view value);
    // The destination gets deep copies of the source's children in place of its own.
    static void ReplaceChildren(const XmlNode& destination, const XmlNode& source);

    // Empty when the value is missing, or longer than 254 characters and a terminator.
    static std::wstring ReadRegistryString(HKEY root, std::wstring_view subKey, std::wstring_view valueName);
    // Ends in a backslash.
    static std::wstring GetModuleDirectory(HMODULE module);

    // Never fails: reads the decimal digits at the start, as wcstoul does.
    static unsigned long TextToULong(std::wstring_view text);
    static std::wstring ULongToText(unsigned long value);
    // A half goes away from zero.
    static double RoundToDecimals(double value, int decimals);
};

} // namespace zelvan
