#include "online/ViewHistory.h"

#include <gmock/gmock.h>

namespace zelvan::test
{
namespace
{

using online::GuiResources;
using online::ViewHistory;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr GuiResources Shortage{.gdi = {100, 100}};

ViewHistory HistoryOf(std::initializer_list<ViewId> oldestFirst)
{
    ViewHistory history;
    for (const ViewId viewId : oldestFirst)
        history.Add(viewId);
    return history;
}

TEST(OnlineViewHistory, ResourcesAreLowAbove95PercentOfAKnownQuota)
{
    const std::pair<online::HandleUsage, bool> cases[] = {{{9599, 10000}, false},
                                                          {{9600, 10000}, true},
                                                          {{20000, 10000}, true},
                                                          {{50'000'000, 50'000'000}, true},
                                                          {{9600, 0}, false}};
    for (const auto& [handles, low] : cases)
    {
        SCOPED_TRACE(testing::Message{} << handles.used << " of " << handles.quota);
        EXPECT_EQ(HistoryOf({1, 2, 3, 4, 5, 6, 7}).Trim({.gdi = handles}).size(), size_t{low});
        EXPECT_EQ(HistoryOf({1, 2, 3, 4, 5, 6, 7}).Trim({.user = handles}).size(), size_t{low});
    }
}

TEST(OnlineViewHistory, AShortageSparesTheSixNewestActivationsAndRemembersFive)
{
    EXPECT_THAT(HistoryOf({1, 2, 3, 4, 5, 6}).Trim(Shortage), IsEmpty());

    ViewHistory history = HistoryOf({8, 9, 8, 6, 1, 2, 3, 4, 5, 6});
    EXPECT_THAT(history.Trim(Shortage), ElementsAre(8, 9));
    history.Add(6);
    history.Add(6);
    EXPECT_THAT(history.Trim(Shortage), ElementsAre(2));
}

TEST(OnlineViewHistory, TwentyActivationsCountAsAShortage)
{
    ViewHistory history = HistoryOf({1});
    for (int count = 2; count < 20; ++count)
    {
        history.Add(2 + count % 2);
        EXPECT_THAT(history.Trim({}), IsEmpty());
    }
    history.Add(2);
    EXPECT_THAT(history.Trim({}), ElementsAre(1));
}

} // namespace
} // namespace zelvan::test
