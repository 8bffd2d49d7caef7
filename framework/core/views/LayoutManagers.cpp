/*
 * Places a view's items and tells the view how large its content is, so that it can scroll.
 * DoLayout holds the common frame, and the Arrange of each derived class decides on the positions
 * and answers the extent. The items and the view are lent: the view owns the manager and empties
 * its list before it discards the controls.
 */
#include "framework/core/views/LayoutManagers.h"

#include <algorithm>

namespace zelvan
{
namespace
{

constexpr int LeftMargin = 22;
constexpr int TopMargin = 12;
constexpr int RowGap = 8;
constexpr int GroupGap = 22;
constexpr int NoGroup = 0;

// Measures from the origin, so margins are included. An extent of 22 x 8 and an item of 100 x 24
// at (22, 20) give 122 x 44.
void Include(SIZE& extent, POINT position, SIZE size)
{
    extent = {std::max(extent.cx, position.x + size.cx), std::max(extent.cy, position.y + size.cy)};
}

} // namespace

void CLayoutManagerBase::AddItem(ILayoutItem* item)
{
    // The view passes null for a control that is no layout item.
    if (item)
        m_items.push_back(item);
}

void CLayoutManagerBase::DoLayout()
{
    // Items are placed in client coordinates, so the view must not be scrolled meanwhile.
    if (m_receiver)
        m_receiver->SetContentSize({});
    const SIZE extent = Arrange(m_items);
    if (m_receiver)
        m_receiver->SetContentSize(extent);
}

SIZE CSingleColumnLayout::Arrange(const std::vector<ILayoutItem*>& items)
{
    SIZE extent{LeftMargin, RowGap};
    // The first row starts at 12 + 8 = 20.
    RECT row{.bottom = TopMargin};
    int rowGroup = NoGroup;
    for (ILayoutItem* item : items)
    {
        const int group = item->GetGroupType();
        // Items without a group never share a row, not even with each other.
        const bool joinsRow = group != NoGroup && group == rowGroup;
        // Take sizes 100 x 24 and 50 x 30 in group 1, then 80 x 20 without a group. They go to
        // (22, 20), (144, 20) and (22, 58), and the extent becomes 194 x 78.
        const POINT target = joinsRow ? POINT{row.right + GroupGap, row.top} : POINT{LeftMargin, row.bottom + RowGap};
        Include(extent, target, item->GetSize());
        item->MoveTo(target.x, target.y);
        item->SavePosition();

        const SIZE size = item->GetSize();
        // The bottom is that of the tallest item so far, so the next row clears them all.
        row = {LeftMargin, target.y, target.x + size.cx, std::max(row.bottom, target.y + size.cy)};
        rowGroup = group;
    }

    // A second pass, since the widest row is known only now.
    for (ILayoutItem* item : items)
        item->SetWidth(extent.cx);
    return extent;
}

SIZE CDummyLayout::Arrange(const std::vector<ILayoutItem*>& items)
{
    // Starts from the extent of earlier calls, which RemoveAllItems does not reset.
    for (const ILayoutItem* item : items)
        Include(m_extent, item->GetPosition(), item->GetSize());
    return m_extent;
}

const CLayoutManagerFactory& CLayoutManagerFactory::GetInstance()
{
    static constexpr CLayoutManagerFactory instance;
    return instance;
}

std::unique_ptr<ILayoutManager> CLayoutManagerFactory::CreateLayoutManager(std::wstring_view name,
                                                                           IApplicationViewLayout* view) const
{
    std::unique_ptr<ILayoutManager> manager;
    if (name == L"SingleColumnLayout")
        manager = std::make_unique<CSingleColumnLayout>();
    else if (name == L"DummyLayout")
        manager = std::make_unique<CDummyLayout>();

    if (manager)
        manager->SetExtentReceiver(view);
    return manager;
}

} // namespace zelvan
