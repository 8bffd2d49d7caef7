/*
 * Connects the edit model, the areas and the views of one control. Events go in through
 * HandleEvent to the edit model, and DTM notifications through UpdateUI to the areas, the model,
 * the views and the dialogs. ShowView puts a registered view into the splitter's view pane, and
 * which window is shown is read back from that pane. The splitter pointer doubles as the sign that
 * there is a window: Shutdown clears it once the dialogs and views are gone.
 */
#pragma once

#include "framework/core/api/IUIController.h"

#include <functional>
#include <map>

namespace zelvan
{

class CActionArea;
class CFdtSplitterWindow;
class CIdentificationArea;
class CNavigationArea;
class CStatusArea;
class CTabNavigationHook;
class CToolbarArea;
class IUIEditModel;

// The hub of one control. It owns the registered views and hosted dialogs; everything else is lent.
class CUIController final : public IUIController
{
public:
    bool HandleEvent(CUIEventBase& event) override;
    // ShowView ends by sending an activation event through HandleEvent. A view change inside an
    // event therefore turns this false before the outer event returns, and the end handler runs
    // for both.
    bool IsDispatchingEvent() const override { return m_dispatching; }

    // An unregistered view is first requested from the edit model, which may register it during
    // the call. If it is still missing, the shown view stays. The view is looked up again after
    // the old one is left, because a pointer taken earlier could be stale by then.
    void ShowView(ViewId viewId) override;
    void UpdateViewData(ViewId viewId, std::wstring_view controlData) override;
    void UpdateViewControls(ViewId viewId, std::wstring_view controlData) override;
    // The parser gets the text resource as it is at this moment, so SetTextResource has to come
    // first.
    void LoadLayout(std::wstring_view layout) override;
    // The closing WM_SIZE is sent while drawing is still suspended, so the user sees only the
    // finished layout. Both also happen when the build throws.
    void BuildUnseen(const std::function<void()>& build) override;
    void OnViewStateChanged(ViewId viewId) override;
    void RefreshEnableStates() override;
    void ShowHelp(ViewId viewId, HelpContextId helpContextId) override;

    // Answers false for null or an id already taken; the view then stays with the caller.
    bool RegisterView(ViewId viewId, std::unique_ptr<IApplicationView>&& view) override;
    bool RegisterCustomDialog(int id, std::unique_ptr<ICustomDialog>&& dialog) override;
    IApplicationView* GetView(ViewId viewId) const override;
    ICustomDialog* GetCustomDialog(int id) const override;
    ViewId GetCurrentViewId() const override { return m_currentViewId; }
    HWND GetControlWindow() const override;
    HWND GetViewParentWindow() const override;
    HWND GetFocusSuccessor() const override;
    void DestroyViewById(ViewId viewId) override;
    // Loops until the map is empty, so a view registered during the destruction goes too.
    void DestroyAllViews() override;
    // The object outlives its window until the outermost scope ends, so messages sent by
    // DestroyWindow still find it alive.
    void DestroyView(std::unique_ptr<IApplicationView> view) override;
    void DestroyCustomDialog(std::unique_ptr<ICustomDialog> dialog) override;

    IIdentificationArea* GetIdentificationArea() const override;
    IActionArea* GetActionArea() const override;
    IStatusArea* GetStatusArea() const override;
    IToolbarArea* GetToolbarArea() const override;
    INavigationArea* GetNavigationArea() const override;

    // The new layout is posted, not sent: the areas move only after the current message is done.
    void HideActionArea(bool hide) override;
    void HideToolbar(bool hide) override;
    void HideNavigation(bool hide) override;
    bool IsNavigationHidden() const override;
    void SetNavigationWidth(int pixels) override { m_navigationWidth = pixels; }
    void SetNavigationWidthRatio(double ratio) override { m_navigationWidthRatio = ratio; }

    bool IsEditable() const override;
    bool HasEditPermission() const override { return m_editPermission; }
    void SetEditPermission(bool granted) override { m_editPermission = granted; }
    bool IsPrivateDialogEnabled() const override { return m_privateDialogEnabled; }
    void SetPrivateDialogEnabled(bool enabled) override { m_privateDialogEnabled = enabled; }
    std::wstring GetUserLevel() const override { return m_userLevel; }
    void SetUserLevel(std::wstring_view userLevel) override;
    std::wstring GetUIName() const override { return m_uiName; }
    void SetUIName(std::wstring_view name) override { m_uiName = name; }
    // When false, only the current view hears UpdateUI; the hosted dialogs hear it either way.
    void SetUpdateAllViews(bool all) override { m_updateAllViews = all; }

    const ITextResource* GetTextResource() const override { return m_texts; }
    void SetTextResource(const ITextResource* texts) override { m_texts = texts; }
    ICustomValidatorFactory* GetCustomValidatorFactory() const override { return m_validatorFactory; }
    void SetCustomValidatorFactory(ICustomValidatorFactory* factory) override { m_validatorFactory = factory; }
    ICustomFdtControlFactory* GetCustomControlFactory() const override { return m_controlFactory; }
    void SetCustomControlFactory(ICustomFdtControlFactory* factory) override { m_controlFactory = factory; }

    // The rest is for the control's body.
    void SetTabNavigationHook(CTabNavigationHook* tabNavigation) { m_tabNavigation = tabNavigation; }
    void SetSplitter(CFdtSplitterWindow* splitter) { m_splitter = splitter; }
    void SetActionArea(CActionArea* area) { m_actionArea = area; }
    void SetIdentificationArea(CIdentificationArea* area) { m_identificationArea = area; }
    void SetStatusArea(CStatusArea* area) { m_statusArea = area; }
    void SetToolbarArea(CToolbarArea* area) { m_toolbarArea = area; }
    void SetNavigationArea(CNavigationArea* area) { m_navigationArea = area; }
    void SetEditModel(IUIEditModel* model) { m_editModel = model; }
    // Runs whenever HandleEvent ends, also by a failure. It must not throw.
    void SetDispatchEndHandler(std::function<void()> handler) { m_onDispatchEnd = std::move(handler); }
    int GetNavigationWidth() const { return m_navigationWidth; }
    double GetNavigationWidthRatio() const { return m_navigationWidthRatio; }

    // A tree that is hidden would take the user's keys unseen, and an arrow key would change the view: the focus that
    // a build left there goes where the next key does no harm (GetFocusSuccessor).
    void KeepFocusOffHiddenTree() const;
    // Passes a notification of the DTM to all who listen. The first failure ends it.
    void UpdateUI(long id, std::wstring_view text);
    // Destroys the hosted dialogs and the views, and forgets the windows. The edit model stays until the release, and
    // hears the notifications without the window.
    void Shutdown();

private:
    class Dispatch;

    IApplicationView* FindViewByWindow(HWND window) const;
    HWND GetShownWindow() const;
    // Deactivates before hiding. The window is taken first, since Deactivate may put another one
    // into the pane.
    void LeaveShownView();
    void RequestLayout() const;
    // A missing private dialog flag or an empty user level keeps the present value. If both
    // change, the views are refreshed once, through SetUserLevel.
    void ApplyDtmInformation(std::wstring_view xml);

    CTabNavigationHook* m_tabNavigation = nullptr;
    int m_navigationWidth = -1;
    double m_navigationWidthRatio = 0.0;
    std::map<ViewId, std::unique_ptr<IApplicationView>> m_views;
    std::map<int, std::unique_ptr<ICustomDialog>> m_dialogs;
    CFdtSplitterWindow* m_splitter = nullptr;
    CActionArea* m_actionArea = nullptr;
    CIdentificationArea* m_identificationArea = nullptr;
    CStatusArea* m_statusArea = nullptr;
    CNavigationArea* m_navigationArea = nullptr;
    CToolbarArea* m_toolbarArea = nullptr;
    IUIEditModel* m_editModel = nullptr;
    bool m_editPermission = false;
    bool m_privateDialogEnabled = false;
    // Keeps its value when that view is destroyed, so look it up with GetView and expect null.
    ViewId m_currentViewId = NoView;
    const ITextResource* m_texts = nullptr;
    std::wstring m_userLevel;
    std::wstring m_uiName;
    bool m_updateAllViews = false;
    bool m_dispatching = false;
    std::function<void()> m_onDispatchEnd;
    ICustomValidatorFactory* m_validatorFactory = nullptr;
    ICustomFdtControlFactory* m_controlFactory = nullptr;
};

} // namespace zelvan
