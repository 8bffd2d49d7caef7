#pragma once

#include "platform/com/ComPtr.h"

#include <msxml2.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zelvan
{

// A reference to an MSXML document or to a node of one; like a pointer it may be null, and const does not protect the
// node. A call on a null node, and any call that MSXML fails, is a ComError.
//
// Expressions are the program's own. Never build one from outside text: use FindByAttribute, or compare in code.
class XmlNode
{
public:
    XmlNode() = default;

    // Null when the text or the file is not well-formed XML.
    static XmlNode Parse(std::wstring_view xml);
    static XmlNode Load(std::wstring_view path);

    explicit operator bool() const { return static_cast<bool>(m_node); }

    bool IsElement() const;
    std::wstring Name() const;
    // The value of an attribute or text node; an element or a document has none, which is a ComError.
    std::wstring Value() const;
    void SetValue(std::wstring_view value) const;
    // All the text inside the node.
    std::wstring Text() const;
    void SetText(std::wstring_view text) const;
    std::wstring Xml() const;

    // Far cheaper than selecting "./@name". Nodes other than elements have no attributes.
    std::optional<std::wstring> Attribute(std::wstring_view name) const;
    std::wstring Attribute(std::wstring_view name, std::wstring_view absent) const;
    void SetAttribute(std::wstring_view name, std::wstring_view value) const;

    // Null when nothing matches.
    XmlNode Select(std::wstring_view expression) const;
    std::vector<XmlNode> SelectAll(std::wstring_view expression) const;
    // The first node that the expression selects and whose attribute has exactly that value, or null.
    XmlNode FindByAttribute(std::wstring_view expression, std::wstring_view name, std::wstring_view value) const;
    // Binds prefixes for all later expressions on the document, as in "xmlns:a='...' xmlns:b='...'".
    void BindNamespaces(std::wstring_view declarations) const;

    XmlNode Document() const;
    std::vector<XmlNode> Children() const;
    // The first child element of that name, or null. Far cheaper than selecting "./name".
    XmlNode Child(std::wstring_view name) const;
    XmlNode Clone() const;

    // An element of this node's document, not yet placed. A name with a prefix needs its namespace, or no expression
    // will find the element.
    XmlNode CreateElement(std::wstring_view name, std::wstring_view namespaceUri = {}) const;
    // Answers the new last child.
    XmlNode AppendElement(std::wstring_view name, std::wstring_view namespaceUri = {}) const;
    void AppendChild(const XmlNode& child) const;
    void InsertBefore(const XmlNode& child, const XmlNode& successor) const;
    void RemoveChild(const XmlNode& child) const;

private:
    explicit XmlNode(ComPtr<IXMLDOMNode> node) : m_node{std::move(node)} {}

    XmlNode FirstChild() const;
    XmlNode NextSibling() const;

    ComPtr<IXMLDOMNode> m_node;
};

} // namespace zelvan
