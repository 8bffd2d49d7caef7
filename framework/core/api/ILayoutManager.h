#pragma once

#include <windows.h>

#include <memory>

namespace zelvan
{

class ILayoutManager;

// A control as a layout manager sees it. Positions are in the view's client coordinates.
class ILayoutItem
{
public:
    virtual ~ILayoutItem() = default;

    virtual SIZE GetSize() const = 0;
    virtual POINT GetPosition() const = 0;
    virtual void MoveTo(int x, int y) = 0;
    // Consecutive items of the same group stand side by side; 0 is no group.
    int GetGroupType() const { return m_groupType; }
    void SetGroupType(int groupType) { m_groupType = groupType; }
    virtual void SavePosition() = 0;
    // The width of the whole layout, for an item that stretches.
    virtual void SetWidth(int width) = 0;

private:
    int m_groupType = 0;
};

// A view as a layout manager sees it.
class IApplicationViewLayout
{
public:
    virtual ~IApplicationViewLayout() = default;

    virtual ILayoutManager* GetLayoutManager() const = 0;
    virtual void SetLayoutManager(std::unique_ptr<ILayoutManager> manager) = 0;
    virtual void SetContentSize(SIZE size) = 0;
};

// Places the controls of one view and reports the size they take. Items and receiver are lent.
class ILayoutManager
{
public:
    virtual ~ILayoutManager() = default;

    // Null is ignored.
    virtual void AddItem(ILayoutItem* item) = 0;
    virtual void RemoveAllItems() = 0;
    virtual void DoLayout() = 0;
    virtual void SetExtentReceiver(IApplicationViewLayout* receiver) = 0;
};

} // namespace zelvan
