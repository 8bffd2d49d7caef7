#include "framework/core/util/ChoiceCollection.h"

#include <algorithm>

namespace zelvan
{

CChoice CChoice::Empty()
{
    CChoice choice{L""};
    choice.m_empty = true;
    return choice;
}

int CChoiceCollection::Add(CChoice choice)
{
    m_choices.push_back(std::move(choice));
    return GetCount() - 1;
}

CChoice CChoiceCollection::GetChoice(int index) const
{
    return index >= 0 && index < GetCount() ? m_choices[index] : CChoice::Empty();
}

void CChoiceCollection::SetSelectedIndex(int index)
{
    if (index < GetCount())
        m_selectedIndex = index;
}

int CChoiceCollection::SelectByTag(std::wstring_view tag)
{
    return m_selectedIndex = TrySelectByTag(tag);
}

int CChoiceCollection::TrySelectByTag(std::wstring_view tag)
{
    const auto found = std::ranges::find(m_choices, tag, &CChoice::GetTag);
    if (found == m_choices.end())
        return NoSelection;
    return m_selectedIndex = static_cast<int>(found - m_choices.begin());
}

} // namespace zelvan
