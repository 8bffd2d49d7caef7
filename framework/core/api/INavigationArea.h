#pragma once

#include "framework/core/api/IApplicationView.h"

#include <commctrl.h>
#include <memory>

namespace zelvan
{

class CPopupHandler;

struct NavigationEntry
{
    ViewId viewId;
    HTREEITEM item;
    EViewState state = EViewState::Normal;
    std::wstring tag;
};

// Where the state icons of the tree come from.
enum class ENavigationStateMode
{
    NoIcons,
    SetFromOutside,
    FromViews,
};

// The tree in the left pane; selecting an entry shows its view. An entry pointer is good until the entry is removed.
class INavigationArea
{
public:
    virtual ~INavigationArea() = default;

    virtual void ExpandAll() = 0;
    virtual void CollapseAll() = 0;
    virtual void SetStateMode(ENavigationStateMode mode) = 0;
    virtual void OnViewStateChanged(ViewId viewId) = 0;
    virtual void RemoveAllEntries() = 0;
    // False for an entry that has children.
    virtual bool RemoveEntry(HTREEITEM item) = 0;
    // Null when the parent, or the tree's window, is gone.
    virtual NavigationEntry* AddEntry(ViewId viewId, std::wstring_view label, HTREEITEM parent,
                                      HTREEITEM insertAfter) = 0;
    virtual void RemoveChildEntries(HTREEITEM item) = 0;
    virtual NavigationEntry* FindEntryByTag(std::wstring_view tag) = 0;
    virtual HTREEITEM GetItemOfView(ViewId viewId) const = 0;
    virtual NavigationEntry* GetEntry(HTREEITEM item) = 0;
    // The first top-level item, or null.
    virtual HTREEITEM GetRootItem() const = 0;
    // False when no entry shows the view.
    virtual bool SelectView(ViewId viewId) = 0;
    virtual EViewState GetMaxViewState() const = 0;
    virtual void UpdateViewStates(std::wstring_view xml) = 0;
    virtual void ResetStateIcons() = 0;
    virtual void AddStateIcon(EViewState state, int sharedIconId) = 0;
    virtual void SetPopupHandler(std::unique_ptr<CPopupHandler> handler) = 0;
    virtual void EnableNavigation(bool enable) = 0;
};

} // namespace zelvan
