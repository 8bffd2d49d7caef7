/*
 * Spoils an XML document in one to three small ways and logs them, drawing each choice from one
 * pseudo-random state so that a seed repeats its result. Mutate parses the text into a tree of
 * elements with Reader, spoils the tree, writes it out again and then spoils the written text.
 * Decode and Encode keep the hostile values intact on the way through the tree. The order of the
 * calls to Below is part of the result: one call more or less shifts the later choices for the
 * same seed.
 */
#include "tests/abuse/Mutator.h"

#include <stdexcept>

namespace zelvan::test
{
namespace
{

// Both have to stand above HostileValues, which copies them while it is initialised, from top to
// bottom within this source file.
const std::wstring Huge(30'000, L'W');
const std::wstring HugeNumber(30'000, L'9');

// Values that have broken or may break code that trusts them.
const std::wstring HostileValues[] = {L"",           L"-1",          L"0",
                                      L"4294967296", L"-2147483649", L"99999999999999999999",
                                      L"1e308",      L"-1e-320",     L"NaN",
                                      L"0x10",       L" 7 ",         L"abc",
                                      L"it's",       L"\"quoted\"",  L"'] | //*[@tag='",
                                      L"<&>",        L"%s%n%s",      L"\u00e4\u20ac\U0001F600",
                                      Huge,          HugeNumber,     L"1.5",
                                      L"true",       L"\t\r\n"};

// Names that elements are given in place of their own.
const std::wstring WrongNames[] = {L"Bogus",          L"fdt:Unit", L"ControlData", L"GenericView", L"Entry",
                                   L"FdtTextControl", L"Choice",   L"Slot",        L"Module",      L"Page"};

// Goes over the text once and does not look at its own output again, so "&amp;lt;" becomes "&lt;"
// and not "<". An ampersand that starts none of the five entities is kept.
std::wstring Decode(std::wstring_view text)
{
    static constexpr std::pair<std::wstring_view, wchar_t> entities[] = {
        {L"&amp;", L'&'}, {L"&lt;", L'<'}, {L"&gt;", L'>'}, {L"&quot;", L'"'}, {L"&apos;", L'\''}};
    std::wstring decoded;
    for (size_t index = 0; index < text.size();)
    {
        bool matched = false;
        for (const auto& [entity, character] : entities)
        {
            if (text.substr(index).starts_with(entity))
            {
                decoded += character;
                index += entity.size();
                matched = true;
                break;
            }
        }
        if (!matched)
            decoded += text[index++];
    }
    return decoded;
}

// Write puts attribute values in double quotes, so an apostrophe can stay as it is, and Reader
// does not stop at a ">" inside a value or a text.
std::wstring Encode(std::wstring_view text)
{
    std::wstring encoded;
    for (const wchar_t character : text)
    {
        switch (character)
        {
        case L'&': encoded += L"&amp;"; break;
        case L'<': encoded += L"&lt;"; break;
        case L'"': encoded += L"&quot;"; break;
        default: encoded += character;
        }
    }
    return encoded;
}

// For the log: at most 24 characters, a question mark for each one outside ASCII, and the full
// length where something was cut. Huge comes out as 24 times W and "...(30000)".
std::string Narrow(std::wstring_view text)
{
    std::string narrow;
    for (const wchar_t character : text.substr(0, 24))
        narrow += character < 128 ? static_cast<char>(character) : '?';
    return text.size() > 24 ? narrow + "...(" + std::to_string(text.size()) + ")" : narrow;
}

// Reads by recursive descent with one shared position, m_at, which moves past what has been read.
// The text is held by reference and must outlive the reader. The element type is a template
// parameter because Mutator's own is private and cannot be named here.
class Reader
{
public:
    explicit Reader(const std::wstring& xml) : m_xml{xml} {}

    template <class Element>
    Element Read()
    {
        SkipProlog();
        Element root = ReadElement<Element>();
        return root;
    }

private:
    void SkipProlog()
    {
        for (;;)
        {
            SkipSpace();
            if (m_xml.compare(m_at, 2, L"<?") == 0)
                m_at = m_xml.find(L"?>", m_at) + 2;
            else if (m_xml.compare(m_at, 4, L"<!--") == 0)
                m_at = m_xml.find(L"-->", m_at) + 3;
            else
                return;
        }
    }

    void SkipSpace()
    {
        while (m_at < m_xml.size() && iswspace(m_xml[m_at]))
            ++m_at;
    }

    void Expect(wchar_t character)
    {
        if (m_at >= m_xml.size() || m_xml[m_at] != character)
            throw std::invalid_argument{"The seed is not plain XML"};
        ++m_at;
    }

    std::wstring ReadName()
    {
        const size_t start = m_at;
        while (m_at < m_xml.size() && !iswspace(m_xml[m_at]) && !wcschr(L"=/>", m_xml[m_at]))
            ++m_at;
        return m_xml.substr(start, m_at - start);
    }

    template <class Element>
    Element ReadElement()
    {
        Element element;
        Expect(L'<');
        element.name = ReadName();
        for (SkipSpace(); m_at < m_xml.size() && m_xml[m_at] != L'/' && m_xml[m_at] != L'>'; SkipSpace())
        {
            std::wstring name = ReadName();
            SkipSpace();
            Expect(L'=');
            SkipSpace();
            // The value runs to the next quote of the same kind, so an apostrophe inside double
            // quotes is part of it.
            const wchar_t quote = m_xml.at(m_at++);
            const size_t end = m_xml.find(quote, m_at);
            element.attributes.emplace_back(std::move(name), Decode(std::wstring_view{m_xml}.substr(m_at, end - m_at)));
            m_at = end + 1;
        }
        if (m_xml.at(m_at) == L'/')
        {
            m_at += 2;
            return element;
        }
        Expect(L'>');
        for (;;)
        {
            // The pieces of text around children and comments are joined: "a", a child and "c"
            // give the text "ac", which Write puts before the child. If no "<" follows, m_at
            // becomes npos and the compare below throws std::out_of_range.
            const size_t start = m_at;
            m_at = m_xml.find(L'<', m_at);
            element.text += Decode(std::wstring_view{m_xml}.substr(start, m_at - start));
            if (m_xml.compare(m_at, 4, L"<!--") == 0)
                m_at = m_xml.find(L"-->", m_at) + 3;
            else if (m_xml.compare(m_at, 2, L"</") == 0)
                break;
            else
                element.children.push_back(ReadElement<Element>());
        }
        m_at = m_xml.find(L'>', m_at) + 1;
        return element;
    }

    const std::wstring& m_xml;
    size_t m_at = 0;
};

} // namespace

// The state cannot become 0, where xorshift would stay for good, since the constructor turns a
// seed of 0 into 1. That seed gives 270369 first, so Below(3) answers 0. A limit of 0 gives 0 but
// still moves the state on.
size_t Mutator::Below(size_t limit)
{
    // xorshift32: the same sequence on every compiler and target.
    m_state ^= m_state << 13;
    m_state ^= m_state >> 17;
    m_state ^= m_state << 5;
    return limit ? m_state % limit : 0;
}

std::wstring Mutator::Mutate(const std::wstring& xml, std::string& log)
{
    Element root = Parse(xml);
    // The count is split at random: with 2, the elements get 0, 1 or 2 mutations and the text gets
    // the rest. One that finds nothing to act on, such as no child to drop, still uses up its turn
    // and logs nothing.
    const size_t count = 1 + Below(3);
    // Mutations of the elements come first, since the text may not parse after the others.
    const size_t elementMutations = Below(count + 1);
    for (size_t index = 0; index < elementMutations; ++index)
        MutateElements(root, log);
    std::wstring text = Write(root);
    for (size_t index = elementMutations; index < count; ++index)
        MutateText(text, log);
    return text;
}

Mutator::Element Mutator::Parse(const std::wstring& xml)
{
    return Reader{xml}.Read<Element>();
}

std::wstring Mutator::Write(const Element& element)
{
    std::wstring xml = L"<" + element.name;
    for (const auto& [name, value] : element.attributes)
        xml += L" " + name + L"=\"" + Encode(value) + L"\"";
    if (element.text.empty() && element.children.empty())
        return xml + L"/>";
    xml += L">" + Encode(element.text);
    for (const Element& child : element.children)
        xml += Write(child);
    return xml + L"</" + element.name + L">";
}

// Goes level by level; the list grows while it is walked, hence the index and not an iterator. The
// pointers lead into the children vectors and hold only until one of those changes, so
// MutateElements builds the list anew and makes at most one change.
std::vector<Mutator::Element*> Mutator::ElementsOf(Element& root)
{
    std::vector<Element*> elements{&root};
    for (size_t index = 0; index < elements.size(); ++index)
    {
        for (Element& child : elements[index]->children)
            elements.push_back(&child);
    }
    return elements;
}

std::wstring Mutator::HostileValue()
{
    return HostileValues[Below(std::size(HostileValues))];
}

void Mutator::MutateElements(Element& root, std::string& log)
{
    std::vector<Element*> elements = ElementsOf(root);
    Element& element = *elements[Below(elements.size())];
    const auto any = [&]() -> Element& { return *elements[Below(elements.size())]; };
    // Taken before the switch, so that a rename can log the old name beside the new one.
    const std::string where = "element " + Narrow(element.name);
    switch (Below(8))
    {
    case 0: // duplicate ids, duplicate views, a second root's worth of children
        if (!element.children.empty())
        {
            const size_t index = Below(element.children.size());
            // A vector accepts one of its own elements here. The whole subtree is copied and lands
            // beside the original.
            element.children.insert(element.children.begin() + index, element.children[index]);
            log += "duplicate a child of " + where + "; ";
        }
        return;
    case 1:
        if (!element.children.empty())
        {
            element.children.erase(element.children.begin() + Below(element.children.size()));
            log += "drop a child of " + where + "; ";
        }
        return;
    case 2:
        if (!element.attributes.empty())
        {
            const auto attribute = element.attributes.begin() + Below(element.attributes.size());
            log += "drop @" + Narrow(attribute->first) + " of " + where + "; ";
            element.attributes.erase(attribute);
        }
        return;
    case 3:
        log += "rename " + where;
        element.name = WrongNames[Below(std::size(WrongNames))];
        log += " to " + Narrow(element.name) + "; ";
        return;
    case 4:
    case 5:
        if (!element.attributes.empty())
        {
            auto& [name, value] = element.attributes[Below(element.attributes.size())];
            value = HostileValue();
            log += "@" + Narrow(name) + " of " + where + " = '" + Narrow(value) + "'; ";
        }
        return;
    case 6: // an attribute of one element on another: wrong places and duplicate ids
        if (Element& source = any(); !source.attributes.empty())
        {
            // A copy, since the source may be this very element, whose attribute of that name is
            // removed next.
            const auto attribute = source.attributes[Below(source.attributes.size())];
            std::erase_if(element.attributes, [&](const auto& existing) { return existing.first == attribute.first; });
            element.attributes.push_back(attribute);
            log += "copy @" + Narrow(attribute.first) + " to " + where + "; ";
        }
        return;
    case 7: // a copy of one element inside another, where it does not belong
        // Copying the root would double the whole document. The element may be the source itself
        // or lie inside it, but the copy is complete before it is added, so the tree stays finite.
        if (Element& source = any(); &source != &root)
        {
            // The source may be one of the children, which move as one is added.
            Element copy = source;
            log += "copy " + Narrow(copy.name) + " into " + where + "; ";
            element.children.push_back(std::move(copy));
        }
        return;
    }
}

void Mutator::MutateText(std::wstring& xml, std::string& log)
{
    // May equal the length; cutting or erasing there changes nothing but is still logged.
    const size_t at = Below(xml.size() + 1);
    switch (Below(5))
    {
    case 0:
        xml.resize(at);
        log += "cut at " + std::to_string(at) + "; ";
        return;
    case 1: // a number in the text made wrong
        // The position may fall inside a number, of which only the rest is then replaced: "1000"
        // hit at its second digit can become "1-1".
        if (const size_t digit = xml.find_first_of(L"0123456789", at); digit != std::wstring::npos)
        {
            const size_t end = xml.find_first_not_of(L"0123456789", digit);
            // Picks entries 1 to 9, from "-1" to "0x10", and so depends on the order of
            // HostileValues: the empty text comes before them and the words and quotes after.
            const std::wstring number = HostileValues[1 + Below(9)];
            xml.replace(digit, end == std::wstring::npos ? std::wstring::npos : end - digit, number);
            log += "number at " + std::to_string(digit) + " = " + Narrow(number) + "; ";
        }
        return;
    case 2:
        xml.insert(at, 1, Below(2) ? L'\'' : L'"');
        log += "quote at " + std::to_string(at) + "; ";
        return;
    case 3: // a huge text where a value or a name is, not always in a quote
        if (const size_t quote = xml.find_first_of(L"'\">", at); quote != std::wstring::npos)
        {
            xml.insert(quote + 1, Below(2) ? Huge : HugeNumber);
            log += "huge text at " + std::to_string(quote + 1) + "; ";
        }
        return;
    case 4:
        xml.erase(at, 1 + Below(12));
        log += "erase at " + std::to_string(at) + "; ";
        return;
    }
}

} // namespace zelvan::test
