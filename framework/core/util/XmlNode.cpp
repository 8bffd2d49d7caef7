#include "framework/core/util/XmlNode.h"

#include "platform/com/Bstr.h"
#include "platform/com/Variant.h"

namespace zelvan
{
namespace
{

// MinGW's libraries lack these two.
constexpr CLSID DomDocument30{0xF5078F32, 0xC551, 0x11D3, {0x89, 0xB9, 0x00, 0x00, 0xF8, 0x1F, 0xE2, 0x21}};
constexpr IID DomDocument2Id{0x2933BF95, 0x7B36, 0x11D2, {0xB2, 0x0E, 0x00, 0xC0, 0x4F, 0x98, 0x3E, 0x60}};

template <class Loader>
ComPtr<IXMLDOMNode> LoadDocument(Loader load)
{
    ComPtr<IXMLDOMDocument> document;
    if (FAILED(CoCreateInstance(DomDocument30, nullptr, CLSCTX_ALL, IID_IXMLDOMDocument, document.PutVoid())))
        return nullptr;

    ThrowIfFailed(document->put_validateOnParse(VARIANT_FALSE));
    ThrowIfFailed(document->put_resolveExternals(VARIANT_FALSE));
    ThrowIfFailed(document->put_async(VARIANT_FALSE));
    VARIANT_BOOL loaded = VARIANT_FALSE;
    ThrowIfFailed(load(document, &loaded));
    return loaded ? document : nullptr;
}

template <class Getter>
std::wstring ReadText(const ComPtr<IXMLDOMNode>& node, Getter getter)
{
    Bstr text;
    ThrowIfFailed((node.operator->()->*getter)(text.Put()));
    return text.Text();
}

template <class Getter>
ComPtr<IXMLDOMNode> ReadNode(const ComPtr<IXMLDOMNode>& node, Getter getter)
{
    ComPtr<IXMLDOMNode> related;
    ThrowIfFailed((node.operator->()->*getter)(related.Put()));
    return related;
}

} // namespace

XmlNode XmlNode::Parse(std::wstring_view xml)
{
    return XmlNode{
        LoadDocument([&](auto& document, auto loaded) { return document->loadXML(Bstr{xml}.Get(), loaded); })};
}

XmlNode XmlNode::Load(std::wstring_view path)
{
    return XmlNode{
        LoadDocument([&](auto& document, auto loaded) { return document->load(Variant{path}.Get(), loaded); })};
}

bool XmlNode::IsElement() const
{
    DOMNodeType type{};
    ThrowIfFailed(m_node->get_nodeType(&type));
    return type == NODE_ELEMENT;
}

std::wstring XmlNode::Name() const
{
    return ReadText(m_node, &IXMLDOMNode::get_nodeName);
}

std::wstring XmlNode::Value() const
{
    Variant value;
    ThrowIfFailed(m_node->get_nodeValue(value.Put()));
    return value.ToText();
}

void XmlNode::SetValue(std::wstring_view value) const
{
    ThrowIfFailed(m_node->put_nodeValue(Variant{value}.Get()));
}

std::wstring XmlNode::Text() const
{
    return ReadText(m_node, &IXMLDOMNode::get_text);
}

void XmlNode::SetText(std::wstring_view text) const
{
    ThrowIfFailed(m_node->put_text(Bstr{text}.Get()));
}

std::wstring XmlNode::Xml() const
{
    return ReadText(m_node, &IXMLDOMNode::get_xml);
}

std::optional<std::wstring> XmlNode::Attribute(std::wstring_view name) const
{
    if (!IsElement())
        return std::nullopt;

    Variant value;
    ThrowIfFailed(m_node.Query<IXMLDOMElement>(IID_IXMLDOMElement)->getAttribute(Bstr{name}.Get(), value.Put()));
    return value.Type() == VT_BSTR ? std::optional{value.ToText()} : std::nullopt;
}

std::wstring XmlNode::Attribute(std::wstring_view name, std::wstring_view absent) const
{
    auto value = Attribute(name);
    return value ? std::move(*value) : std::wstring{absent};
}

void XmlNode::SetAttribute(std::wstring_view name, std::wstring_view value) const
{
    ThrowIfFailed(
        m_node.Query<IXMLDOMElement>(IID_IXMLDOMElement)->setAttribute(Bstr{name}.Get(), Variant{value}.Get()));
}

XmlNode XmlNode::Select(std::wstring_view expression) const
{
    ComPtr<IXMLDOMNode> found;
    ThrowIfFailed(m_node->selectSingleNode(Bstr{expression}.Get(), found.Put()));
    return XmlNode{std::move(found)};
}

std::vector<XmlNode> XmlNode::SelectAll(std::wstring_view expression) const
{
    ComPtr<IXMLDOMNodeList> list;
    ThrowIfFailed(m_node->selectNodes(Bstr{expression}.Get(), list.Put()));

    std::vector<XmlNode> nodes;
    for (ComPtr<IXMLDOMNode> node; ThrowIfFailed(list->nextNode(node.Put())) == S_OK && node;)
        nodes.push_back(XmlNode{node});
    return nodes;
}

XmlNode XmlNode::FindByAttribute(std::wstring_view expression, std::wstring_view name, std::wstring_view value) const
{
    for (const XmlNode& node : SelectAll(expression))
    {
        if (node.Attribute(name) == value)
            return node;
    }
    return {};
}

void XmlNode::BindNamespaces(std::wstring_view declarations) const
{
    const auto document = Document().m_node.Query<IXMLDOMDocument2>(DomDocument2Id);
    ThrowIfFailed(document->setProperty(Bstr{L"SelectionNamespaces"}.Get(), Variant{declarations}.Get()));
}

XmlNode XmlNode::Document() const
{
    if (m_node.TryQuery<IXMLDOMDocument>(IID_IXMLDOMDocument))
        return *this;

    ComPtr<IXMLDOMDocument> owner;
    ThrowIfFailed(m_node->get_ownerDocument(owner.Put()));
    return XmlNode{owner};
}

std::vector<XmlNode> XmlNode::Children() const
{
    std::vector<XmlNode> children;
    for (XmlNode child = FirstChild(); child; child = child.NextSibling())
        children.push_back(child);
    return children;
}

XmlNode XmlNode::Child(std::wstring_view name) const
{
    XmlNode child = FirstChild();
    while (child && !(child.IsElement() && child.Name() == name))
        child = child.NextSibling();
    return child;
}

XmlNode XmlNode::Clone() const
{
    // The copy that cloneNode makes of a whole document is never freed by Wine's MSXML, which would cost a long-running
    // host memory with each copy. One read again from the text is freed, and has the same content.
    if (const auto document = m_node.TryQuery<IXMLDOMDocument2>(DomDocument2Id))
    {
        const XmlNode copy = Parse(Xml());
        Variant namespaces;
        if (copy && SUCCEEDED(document->getProperty(Bstr{L"SelectionNamespaces"}.Get(), namespaces.Put())))
            copy.BindNamespaces(namespaces.ToText());
        return copy;
    }

    ComPtr<IXMLDOMNode> clone;
    ThrowIfFailed(m_node->cloneNode(VARIANT_TRUE, clone.Put()));
    return XmlNode{std::move(clone)};
}

XmlNode XmlNode::CreateElement(std::wstring_view name, std::wstring_view namespaceUri) const
{
    XmlNode element;
    ThrowIfFailed(Document()
                      .m_node.Query<IXMLDOMDocument>(IID_IXMLDOMDocument)
                      ->createNode(Variant{long{NODE_ELEMENT}}.Get(), Bstr{name}.Get(), Bstr{namespaceUri}.Get(),
                                   element.m_node.Put()));
    return element;
}

XmlNode XmlNode::AppendElement(std::wstring_view name, std::wstring_view namespaceUri) const
{
    const XmlNode element = CreateElement(name, namespaceUri);
    AppendChild(element);
    return element;
}

void XmlNode::AppendChild(const XmlNode& child) const
{
    ComPtr<IXMLDOMNode> appended;
    ThrowIfFailed(m_node->appendChild(child.m_node.Get(), appended.Put()));
}

void XmlNode::InsertBefore(const XmlNode& child, const XmlNode& successor) const
{
    VARIANT position{};
    position.vt = VT_DISPATCH;
    position.pdispVal = successor.m_node.Get();
    ComPtr<IXMLDOMNode> inserted;
    ThrowIfFailed(m_node->insertBefore(child.m_node.Get(), position, inserted.Put()));
}

void XmlNode::RemoveChild(const XmlNode& child) const
{
    ComPtr<IXMLDOMNode> removed;
    ThrowIfFailed(m_node->removeChild(child.m_node.Get(), removed.Put()));
}

XmlNode XmlNode::FirstChild() const
{
    return XmlNode{ReadNode(m_node, &IXMLDOMNode::get_firstChild)};
}

XmlNode XmlNode::NextSibling() const
{
    return XmlNode{ReadNode(m_node, &IXMLDOMNode::get_nextSibling)};
}

} // namespace zelvan
