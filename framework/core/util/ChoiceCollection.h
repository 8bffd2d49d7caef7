#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zelvan
{

// One entry of a combo box or option control: the user sees the caption, the DTM knows it by the tag.
class CChoice
{
public:
    explicit CChoice(std::wstring_view caption, std::wstring_view tag = {}, int value = 0)
        : m_value{value}, m_caption{caption}, m_tag{tag}
    {
    }

    // What a collection answers for an index outside it.
    static CChoice Empty();

    int GetValue() const { return m_value; }
    const std::wstring& GetCaption() const { return m_caption; }
    void SetCaption(std::wstring_view caption) { m_caption = caption; }
    const std::wstring& GetTag() const { return m_tag; }
    void SetTag(std::wstring_view tag) { m_tag = tag; }
    bool IsEmpty() const { return m_empty; }

    bool operator==(const CChoice& other) const { return m_tag == other.m_tag && m_caption == other.m_caption; }

private:
    int m_value;
    std::wstring m_caption;
    std::wstring m_tag;
    bool m_empty = false;
};

class CChoiceCollection
{
public:
    static constexpr int NoSelection = -1;

    // Answers the new choice's index.
    int Add(CChoice choice);
    // The selected index stays as it is.
    void Clear() { m_choices.clear(); }
    void Assign(const CChoiceCollection& other) { *this = other; }

    int GetCount() const { return static_cast<int>(m_choices.size()); }
    CChoice GetChoice(int index) const;
    auto begin() const { return m_choices.begin(); }
    auto end() const { return m_choices.end(); }

    // An index past the end is ignored.
    void SetSelectedIndex(int index);
    int GetSelectedIndex() const { return m_selectedIndex; }
    CChoice GetSelectedChoice() const { return GetChoice(m_selectedIndex); }

    // Both select the first choice with the tag and answer its index. Without one they answer NoSelection;
    // SelectByTag then clears the selection, TrySelectByTag keeps it.
    int SelectByTag(std::wstring_view tag);
    int TrySelectByTag(std::wstring_view tag);

    // The selections are not compared.
    bool operator==(const CChoiceCollection& other) const { return m_choices == other.m_choices; }

private:
    std::vector<CChoice> m_choices;
    int m_selectedIndex = NoSelection;
};

} // namespace zelvan
