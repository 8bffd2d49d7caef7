#include "framework/core/areas/NavigationArea.h"

#include "framework/core/areas/HelpRequest.h"
#include "framework/core/services/SharedIcons.h"
#include "framework/core/util/Conversions.h"
#include "framework/core/util/GlobalUtilities.h"
#include "platform/CallScope.h"
#include "platform/win/Focus.h"

#include <windowsx.h>

#include <algorithm>

namespace zelvan
{
namespace
{

constexpr std::pair<EViewState, int> DefaultStateIcons[] = {
    {EViewState::Normal, ICON_NORMAL},         {EViewState::NotAvailable, ICON_NOT_AVAILABLE},
    {EViewState::Refreshing, ICON_REFRESHING}, {EViewState::Modified, ICON_MODIFIED},
    {EViewState::Error, ICON_ERROR},
};

} // namespace

CNavigationArea::~CNavigationArea()
{
    DestroyHwnd(); // before the image list that it draws from
}

bool CNavigationArea::Create(HWND parent)
{
    if (!CreateHwnd({.parent = parent,
                     .className = WC_TREEVIEWW,
                     .style = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | WS_TABSTOP | TVS_HASBUTTONS |
                              TVS_HASLINES | TVS_LINESATROOT | TVS_SHOWSELALWAYS}))
        return false;

    m_images.reset(ImageList_Create(CSharedIcons::IconSize, CSharedIcons::IconSize, ILC_COLOR32 | ILC_MASK,
                                    std::size(DefaultStateIcons), 2));
    ResetStateIcons();
    // A control that is activated again gets a new window, which has to show the icons as the last one did.
    SetStateMode(std::exchange(m_stateMode, ENavigationStateMode::NoIcons));
    return true;
}

void CNavigationArea::EnableNavigation(bool enable)
{
    SetEnabled(Hwnd(), enable, FocusSuccessorOf(m_controller));
}

void CNavigationArea::SetPopupHandler(std::unique_ptr<CPopupHandler> handler)
{
    DestroyLater(std::exchange(m_popupHandler, std::move(handler))); // its menu may be open
}

MessageResult CNavigationArea::OnMessage(const Message& message)
{
    switch (message.id)
    {
    case WM_HELP: RequestHelpOnCurrentView(m_controller, message.Data<HELPINFO>()); return TRUE;
    case DM_GETDEFID: return 1; // the keyboard handling takes the tree for a dialog
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
        // The field that loses the focus commits its text, which may rebuild the tree: not in the middle of a click.
        SetFocus(Hwnd());
        break;
    case WM_DESTROY: m_entries.clear(); break;
    }
    return CommonControl::OnMessage(message);
}

MessageResult CNavigationArea::OnReflected(const Message& message)
{
    if (message.IsNotification(TVN_SELCHANGEDW))
    {
        WhenIdle([this, item = message.Data<NMTREEVIEWW>().itemNew.hItem] { OnSelected(item); });
        return 0;
    }
    if (message.IsNotification(NM_RCLICK))
    {
        const bool hasMenu = m_popupHandler != nullptr;
        WhenIdle([this, position = GetMessagePos()] {
            OnRightClick({GET_X_LPARAM(position), GET_Y_LPARAM(position)});
        });
        return hasMenu; // otherwise the frame may show its own
    }
    return NotHandled;
}

void CNavigationArea::OnSelected(HTREEITEM item)
{
    const NavigationEntry* entry = GetEntry(item);
    if (m_controller && entry && item == TreeView_GetSelection(Hwnd()))
        m_controller->ShowView(entry->viewId);
}

void CNavigationArea::OnRightClick(POINT screenPoint)
{
    TVHITTESTINFO hit{.pt = screenPoint};
    ScreenToClient(Hwnd(), &hit.pt);
    if (const HTREEITEM item = TreeView_HitTest(Hwnd(), &hit))
        TreeView_SelectItem(Hwnd(), item);

    if (Hwnd() && m_popupHandler && screenPoint.x >= 0 && screenPoint.y >= 0)
        m_popupHandler->Show(Hwnd(), screenPoint);
}

NavigationEntry* CNavigationArea::AddEntry(ViewId viewId, std::wstring_view label, HTREEITEM parent,
                                           HTREEITEM insertAfter)
{
    if (!IsRootOrEntry(parent))
        return nullptr;

    std::wstring text{label};
    TVINSERTSTRUCTW insertion{.hParent = parent, .hInsertAfter = insertAfter};
    insertion.item = {.mask = TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE,
                      .pszText = text.data(),
                      .iImage = ImageOf(EViewState::Normal),
                      .iSelectedImage = ImageOf(EViewState::Normal)};
    const HTREEITEM item = TreeView_InsertItem(Hwnd(), &insertion);
    return item ? &(m_entries[item] = {viewId, item}) : nullptr;
}

bool CNavigationArea::RemoveEntry(HTREEITEM item)
{
    if (!m_entries.contains(item) || TreeView_GetChild(Hwnd(), item))
        return false;

    m_entries.erase(item);
    TreeView_DeleteItem(Hwnd(), item);
    return true;
}

void CNavigationArea::RemoveChildEntries(HTREEITEM item)
{
    if (!IsRootOrEntry(item))
        return;

    // The selection moves on from item to item as they go; only where it ends up is a view shown.
    WithoutInterruption([&] {
        for (const HTREEITEM child : ChildrenOf(item))
        {
            RemoveChildEntries(child);
            RemoveEntry(child);
        }
    });
}

void CNavigationArea::RemoveAllEntries()
{
    m_entries.clear();
    TreeView_DeleteAllItems(Hwnd());
}

NavigationEntry* CNavigationArea::GetEntry(HTREEITEM item)
{
    const auto found = m_entries.find(item);
    return found != m_entries.end() ? &found->second : nullptr;
}

NavigationEntry* CNavigationArea::FindEntryByTag(std::wstring_view tag)
{
    const auto found = std::ranges::find_if(m_entries, [&](const auto& entry) { return entry.second.tag == tag; });
    return found != m_entries.end() ? &found->second : nullptr;
}

HTREEITEM CNavigationArea::GetItemOfView(ViewId viewId) const
{
    const auto found =
        std::ranges::find_if(m_entries, [&](const auto& entry) { return entry.second.viewId == viewId; });
    return found != m_entries.end() ? found->first : nullptr;
}

HTREEITEM CNavigationArea::GetRootItem() const
{
    return TreeView_GetRoot(Hwnd());
}

bool CNavigationArea::SelectView(ViewId viewId)
{
    const HTREEITEM item = GetItemOfView(viewId);
    if (item)
        TreeView_SelectItem(Hwnd(), item);
    return item != nullptr;
}

// The tree takes any handle for the address of an item, also one from before it was rebuilt.
bool CNavigationArea::IsRootOrEntry(HTREEITEM item) const
{
    return !item || item == TVI_ROOT || m_entries.contains(item);
}

std::vector<HTREEITEM> CNavigationArea::ChildrenOf(HTREEITEM parent) const
{
    std::vector<HTREEITEM> children;
    const HTREEITEM first = parent && parent != TVI_ROOT ? TreeView_GetChild(Hwnd(), parent) : GetRootItem();
    for (HTREEITEM child = first; child; child = TreeView_GetNextSibling(Hwnd(), child))
        children.push_back(child);
    return children;
}

HTREEITEM CNavigationArea::TopLevelAncestorOf(HTREEITEM item) const
{
    while (const HTREEITEM parent = TreeView_GetParent(Hwnd(), item))
        item = parent;
    return item;
}

void CNavigationArea::ExpandAll()
{
    ExpandBelow(nullptr, TVE_EXPAND);
    if (const HTREEITEM selected = TreeView_GetSelection(Hwnd()))
        TreeView_EnsureVisible(Hwnd(), selected);
}

void CNavigationArea::CollapseAll()
{
    // Collapsing moves the selection up to the parent.
    WithoutInterruption([&] { ExpandBelow(nullptr, TVE_COLLAPSE); });
}

void CNavigationArea::ExpandBelow(HTREEITEM parent, UINT action)
{
    for (const HTREEITEM item : ChildrenOf(parent))
    {
        TreeView_Expand(Hwnd(), item, action);
        ExpandBelow(item, action);
    }
}

void CNavigationArea::SetStateMode(ENavigationStateMode mode)
{
    if (std::exchange(m_stateMode, mode) == mode)
        return;

    const bool fromViews = mode == ENavigationStateMode::FromViews;
    const bool showsIcons = fromViews || mode == ENavigationStateMode::SetFromOutside;
    Send(Hwnd(), TVM_SETIMAGELIST, TVSIL_NORMAL, showsIcons ? m_images.get() : nullptr);
    if (fromViews)
    {
        RefreshAllStates();
        return;
    }
    for (const auto& [item, entry] : m_entries)
        ShowStateIcon(item, EViewState::Normal);
}

void CNavigationArea::OnViewStateChanged(ViewId viewId)
{
    if (m_stateMode != ENavigationStateMode::FromViews)
        return;

    if (!GetItemOfView(viewId))
        RefreshAllStates();
    for (const auto& [item, entry] : m_entries)
    {
        if (entry.viewId == viewId)
            RefreshState(TopLevelAncestorOf(item));
    }
}

void CNavigationArea::RefreshAllStates()
{
    for (const HTREEITEM item : ChildrenOf(nullptr))
        RefreshState(item);
}

EViewState CNavigationArea::RefreshState(HTREEITEM item)
{
    NavigationEntry* entry = GetEntry(item);
    if (!entry)
        return EViewState::Normal;

    const IApplicationView* view = m_controller ? m_controller->GetView(entry->viewId) : nullptr;
    entry->state = view ? view->GetViewState() : EViewState::Normal;
    for (const HTREEITEM child : ChildrenOf(item))
        entry->state = std::max(entry->state, RefreshState(child));
    ShowStateIcon(item, entry->state);
    return entry->state;
}

void CNavigationArea::SetViewState(ViewId viewId, EViewState state)
{
    if (m_stateMode != ENavigationStateMode::SetFromOutside)
        return;

    for (auto& [item, entry] : m_entries)
    {
        if (entry.viewId == viewId)
        {
            entry.state = state;
            ShowStateIcon(item, state);
        }
    }
}

void CNavigationArea::UpdateViewStates(std::wstring_view xml)
{
    if (m_stateMode != ENavigationStateMode::SetFromOutside)
        return;

    IgnoreFailure([&] {
        for (const XmlNode& view : CGlobalUtilities::LoadXmlText(xml).SelectAll(L"//ApplicationView"))
        {
            const auto number = [&](std::wstring_view name) {
                return CConversions::to_uint(view.Attribute(name).value(), 10);
            };
            IgnoreFailure([&] { SetViewState(number(L"viewID"), EViewState{number(L"state")}); });
        }
    });
}

EViewState CNavigationArea::GetMaxViewState() const
{
    EViewState highest = EViewState::Normal;
    for (const HTREEITEM item : ChildrenOf(nullptr))
    {
        if (const auto found = m_entries.find(item); found != m_entries.end())
            highest = std::max(highest, found->second.state);
    }
    return highest;
}

void CNavigationArea::ResetStateIcons()
{
    ImageList_RemoveAll(m_images.get());
    m_iconMapping.Clear();
    for (const auto& [state, icon] : DefaultStateIcons)
        AddStateIcon(state, icon);
}

void CNavigationArea::AddStateIcon(EViewState state, int sharedIconId)
{
    // The normal state owns image 0, which also stands in for every state without an icon.
    constexpr int Append = -1;
    const bool replaces = state == EViewState::Normal && ImageList_GetImageCount(m_images.get()) > 0;
    const int image = ImageList_ReplaceIcon(m_images.get(), replaces ? 0 : Append, CSharedIcons::GetIcon(sharedIconId));
    if (image >= 0)
        m_iconMapping.Add(static_cast<int>(state), image);
}

int CNavigationArea::ImageOf(EViewState state) const
{
    return m_iconMapping.GetIndex(static_cast<int>(state));
}

void CNavigationArea::ShowStateIcon(HTREEITEM item, EViewState state)
{
    TVITEMW shown{.mask = TVIF_IMAGE | TVIF_SELECTEDIMAGE, .hItem = item};
    if (TreeView_GetItem(Hwnd(), &shown) && shown.iImage == ImageOf(state))
        return; // no flicker

    shown.iImage = shown.iSelectedImage = ImageOf(state);
    TreeView_SetItem(Hwnd(), &shown);
}

} // namespace zelvan
