/*
 * Checks how a choice list selects by tag or index, what it answers when nothing fits, and what
 * equality looks at.
 */
#include "framework/core/util/ChoiceCollection.h"

#include <gtest/gtest.h>

namespace zelvan::test
{
namespace
{

CChoiceCollection Choices(std::initializer_list<CChoice> list)
{
    CChoiceCollection choices;
    for (const CChoice& choice : list)
        choices.Add(choice);
    return choices;
}

TEST(ChoiceCollection, SelectsTheFirstChoiceWithATag)
{
    auto choices = Choices({CChoice{L"Off", L"0"}, CChoice{L"On", L"1"}, CChoice{L"Also on", L"1"}});

    EXPECT_EQ(choices.SelectByTag(L"1"), 1);
    // "On" is a caption here, not a tag. TrySelectByTag leaves index 1 selected on a miss, while
    // SelectByTag below drops the selection.
    EXPECT_EQ(choices.TrySelectByTag(L"On"), -1);
    // With three choices the last index is 2, so 3 is ignored and index 1 stays.
    choices.SetSelectedIndex(3);
    EXPECT_EQ(choices.GetSelectedChoice().GetCaption(), L"On");
    EXPECT_EQ(choices.SelectByTag(L"On"), -1);
    EXPECT_TRUE(choices.GetSelectedChoice().IsEmpty());
    EXPECT_TRUE(choices.GetChoice(3).IsEmpty());
}

// A control that rebuilds its list keeps the selection it had, and an index below 0 is a selection of nothing.
TEST(ChoiceCollection, OnlyAnIndexPastTheEndIsRefused)
{
    auto choices = Choices({CChoice{L"Off", L"0"}, CChoice{L"On", L"1"}});

    choices.SetSelectedIndex(-3);
    EXPECT_EQ(choices.GetSelectedIndex(), -3);
    const CChoice none = choices.GetSelectedChoice();
    EXPECT_TRUE(none.IsEmpty());
    EXPECT_EQ(none.GetCaption(), L"");
    EXPECT_EQ(none.GetTag(), L"");
    EXPECT_TRUE(choices.GetChoice(-1).IsEmpty());

    choices.SetSelectedIndex(1);
    choices.Clear();
    // Clear keeps the index although no choice is left, so the selected choice must come back
    // empty instead of being read from the list.
    EXPECT_EQ(choices.GetSelectedIndex(), 1);
    EXPECT_EQ(choices.GetCount(), 0);
    EXPECT_TRUE(choices.GetSelectedChoice().IsEmpty());
}

TEST(ChoiceCollection, ComparesCaptionsTagsAndOrderOnly)
{
    const CChoice off{L"Off", L"0"}, on{L"On", L"1"};
    // The 99 and the selected index differ from the other side, and equality must ignore both.
    auto selected = Choices({off, CChoice{L"On", L"1", 99}});
    selected.SetSelectedIndex(1);

    EXPECT_TRUE(selected == Choices({off, on}));
    EXPECT_FALSE(selected == Choices({on, off}));
    EXPECT_FALSE(selected == Choices({off, CChoice{L"Ein", L"1"}}));
}

} // namespace
} // namespace zelvan::test
