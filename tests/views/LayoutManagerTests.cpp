/*
 * Runs layout managers on plain structs instead of controls, with the fixture standing in for the
 * view that receives the content size. LayOut makes a manager by name, adds the items and lays
 * them out once; it returns the manager so that a test can lay out again. The manager is given
 * pointers into the items vector, which must not grow meanwhile.
 */
#include "framework/core/views/LayoutManagers.h"
#include "tests/support/Desktop.h"

#include <gtest/gtest.h>

namespace zelvan::test
{
namespace
{

struct Item : ILayoutItem
{
    Item(SIZE size, int group = 0, POINT position = {}) : size{size}, position{position} { SetGroupType(group); }

    SIZE GetSize() const override { return size; }
    POINT GetPosition() const override { return position; }
    void MoveTo(int x, int y) override { position = {x, y}; }
    void SavePosition() override { saved = position; }
    void SetWidth(int stretched) override { width = stretched; }

    SIZE size;
    POINT position;
    POINT saved{};
    int width = 0;
};

class LayoutManagerTest : public testing::Test, public IApplicationViewLayout
{
protected:
    ILayoutManager* GetLayoutManager() const override { return nullptr; }
    void SetLayoutManager(std::unique_ptr<ILayoutManager>) override {}
    void SetContentSize(SIZE size) override { content = size; }

    std::unique_ptr<ILayoutManager> LayOut(std::wstring_view name, std::vector<Item>& items)
    {
        auto manager = CLayoutManagerFactory::GetInstance().CreateLayoutManager(name, this);
        // A null item must leave no trace in the expected positions and sizes.
        manager->AddItem(nullptr);
        for (Item& item : items)
            manager->AddItem(&item);
        manager->DoLayout();
        return manager;
    }

    SIZE content{-1, -1};
};

TEST_F(LayoutManagerTest, SingleColumnPutsOnlyConsecutiveItemsOfAGroupSideBySide)
{
    // Rows start at x 22, with gaps of 22 between neighbours and 8 between rows: 22 + 50 + 22 =
    // 94, and the tallest item of that row puts the next one at 48 + 40 + 8 = 96. Items of group 0
    // get a row each, even when consecutive.
    const std::pair<Item, POINT> cases[] = {
        {{{100, 20}, 0}, {22, 20}}, {{{50, 40}, 1}, {22, 48}},  {{{60, 10}, 1}, {94, 48}},
        {{{30, 10}, 1}, {176, 48}}, {{{10, 10}, 0}, {22, 96}},  {{{10, 10}, 0}, {22, 114}},
        {{{10, 10}, 1}, {22, 132}}, {{{10, 10}, 2}, {22, 150}}, {{{10, 15}, 1}, {22, 168}},
    };
    std::vector<Item> items;
    for (const auto& [item, position] : cases)
        items.push_back(item);

    const auto manager = LayOut(L"SingleColumnLayout", items);
    for (size_t i = 0; i < items.size(); ++i)
    {
        EXPECT_EQ(items[i].saved, cases[i].second) << i;
        EXPECT_EQ(items[i].width, 206) << i;
    }
    EXPECT_EQ(content, (SIZE{206, 183}));

    manager->RemoveAllItems();
    manager->DoLayout();
    EXPECT_EQ(content, (SIZE{22, 8}));
}

TEST_F(LayoutManagerTest, DummyOnlyMeasuresAndNeverShrinks)
{
    std::vector<Item> items{{{100, 20}}, {{30, 30}, 0, {10, 50}}};
    const auto manager = LayOut(L"DummyLayout", items);
    EXPECT_EQ(content, (SIZE{100, 80}));
    EXPECT_EQ(items[1].position, (POINT{10, 50}));
    EXPECT_EQ(items[1].width, 0);

    items[1].position = {200, 0};
    manager->DoLayout();
    // The right edge is now 200 + 30. The items reach down to 30 only, but the earlier 50 + 30
    // remains.
    EXPECT_EQ(content, (SIZE{230, 80}));
}

} // namespace
} // namespace zelvan::test
