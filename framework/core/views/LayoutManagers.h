#pragma once

#include "framework/core/api/ILayoutManager.h"

#include <string_view>
#include <vector>

namespace zelvan
{

class CLayoutManagerBase : public ILayoutManager
{
public:
    void AddItem(ILayoutItem* item) override;
    void RemoveAllItems() override { m_items.clear(); }
    void DoLayout() override;
    void SetExtentReceiver(IApplicationViewLayout* receiver) override { m_receiver = receiver; }

private:
    // Places the items and answers the size that they take.
    virtual SIZE Arrange(const std::vector<ILayoutItem*>& items) = 0;

    std::vector<ILayoutItem*> m_items;
    IApplicationViewLayout* m_receiver = nullptr;
};

// Stacks the items in one column; consecutive items of one group share a row.
class CSingleColumnLayout final : public CLayoutManagerBase
{
private:
    SIZE Arrange(const std::vector<ILayoutItem*>& items) override;
};

// Leaves the items where they are and only measures. Its extent never shrinks.
class CDummyLayout final : public CLayoutManagerBase
{
private:
    SIZE Arrange(const std::vector<ILayoutItem*>& items) override;

    SIZE m_extent{};
};

class CLayoutManagerFactory
{
public:
    static const CLayoutManagerFactory& GetInstance();

    // Null for a name other than "SingleColumnLayout" and "DummyLayout".
    std::unique_ptr<ILayoutManager> CreateLayoutManager(std::wstring_view name, IApplicationViewLayout* view) const;
};

} // namespace zelvan
