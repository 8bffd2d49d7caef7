#pragma once

#include "framework/core/api/IInternalUpdateUI.h"
#include "framework/core/api/INavigationArea.h"
#include "framework/core/areas/PopupHandler.h"
#include "framework/core/services/IconMapping.h"
#include "platform/win/CommonControl.h"

#include <map>

namespace zelvan
{

// The tree in the left pane. Its notifications must be reflected back to it.
class CNavigationArea : public CommonControl, public IInternalUpdateUI, public INavigationArea
{
public:
    ~CNavigationArea() override;

    // The shared icons are acquired beforehand.
    bool Create(HWND parent);
    void SetEventSink(IUIController* controller) { m_controller = controller; }
    // Only while the states are set from outside. The parents of the view's entries keep their own states.
    void SetViewState(ViewId viewId, EViewState state);

    void UpdateUI(long, std::wstring_view) override {}

    void ExpandAll() override;
    void CollapseAll() override;
    void SetStateMode(ENavigationStateMode mode) override;
    void OnViewStateChanged(ViewId viewId) override;
    void RemoveAllEntries() override;
    bool RemoveEntry(HTREEITEM item) override;
    NavigationEntry* AddEntry(ViewId viewId, std::wstring_view label, HTREEITEM parent, HTREEITEM insertAfter) override;
    void RemoveChildEntries(HTREEITEM item) override;
    NavigationEntry* FindEntryByTag(std::wstring_view tag) override;
    HTREEITEM GetItemOfView(ViewId viewId) const override;
    NavigationEntry* GetEntry(HTREEITEM item) override;
    HTREEITEM GetRootItem() const override;
    bool SelectView(ViewId viewId) override;
    EViewState GetMaxViewState() const override;
    void UpdateViewStates(std::wstring_view xml) override;
    void ResetStateIcons() override;
    void AddStateIcon(EViewState state, int sharedIconId) override;
    void SetPopupHandler(std::unique_ptr<CPopupHandler> handler) override;
    void EnableNavigation(bool enable) override;

protected:
    MessageResult OnMessage(const Message& message) override;
    MessageResult OnReflected(const Message& message) override;

private:
    void OnSelected(HTREEITEM item);
    void OnRightClick(POINT screenPoint);

    bool IsRootOrEntry(HTREEITEM item) const;
    // Of null, the top-level items.
    std::vector<HTREEITEM> ChildrenOf(HTREEITEM parent) const;
    HTREEITEM TopLevelAncestorOf(HTREEITEM item) const;
    void ExpandBelow(HTREEITEM parent, UINT action);

    void RefreshAllStates();
    // Gives the item, and each item below it, the highest state of the views in its subtree.
    EViewState RefreshState(HTREEITEM item);
    int ImageOf(EViewState state) const;
    void ShowStateIcon(HTREEITEM item, EViewState state);

    std::map<HTREEITEM, NavigationEntry> m_entries;
    CIconMapping m_iconMapping;
    IUIController* m_controller = nullptr;
    ENavigationStateMode m_stateMode = ENavigationStateMode::NoIcons;
    UniqueImageList m_images;
    std::unique_ptr<CPopupHandler> m_popupHandler;
};

} // namespace zelvan
