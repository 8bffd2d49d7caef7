// Spoils well-formed XML as a faulty DTM might, reproducibly from a seed: in its text (cut short, wrong numbers, huge
// texts, stray quotes) and in its elements (duplicated, dropped, renamed or moved elements, missing or wrong
// attributes). Reads only the plain XML that the tests write: elements, attributes, text and the five entities.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zelvan::test
{

class Mutator
{
public:
    explicit Mutator(uint32_t seed) : m_state{seed ? seed : 1} {}

    // One to three mutations of the document. What they were is appended to `log`.
    std::wstring Mutate(const std::wstring& xml, std::string& log);

    // At random, below the limit.
    size_t Below(size_t limit);
    // A text that has broken or may break code that trusts it, such as a huge or negative number.
    std::wstring HostileValue();

private:
    struct Element
    {
        std::wstring name;
        std::vector<std::pair<std::wstring, std::wstring>> attributes;
        std::wstring text;
        std::vector<Element> children;
    };

    static Element Parse(const std::wstring& xml);
    static std::wstring Write(const Element& element);
    static std::vector<Element*> ElementsOf(Element& root);

    void MutateElements(Element& root, std::string& log);
    void MutateText(std::wstring& xml, std::string& log);

    uint32_t m_state;
};

} // namespace zelvan::test
