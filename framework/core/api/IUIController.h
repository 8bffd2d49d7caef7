#pragma once

#include "framework/core/api/IApplicationView.h"
#include "framework/core/api/ICustomDialog.h"
#include "platform/win/Focus.h"

#include <functional>
#include <memory>

namespace zelvan
{

class CUIEventBase;
class IActionArea;
class ICustomFdtControlFactory;
class ICustomValidatorFactory;
class IIdentificationArea;
class INavigationArea;
class IStatusArea;
class ITextResource;
class IToolbarArea;

// The hub of a user interface, as areas, views, controls and edit models see it.
//
// Destroying a view destroys its windows at once, while the view and its controls live on until the outermost call or
// message has returned (see CallScope). A pointer to a view or a control is therefore good for the rest of the current
// handler, whatever the DTM does meanwhile, but must not be kept beyond it.
class IUIController
{
public:
    virtual ~IUIController() = default;

    // Passes the event to the edit model and answers whether that handled it.
    virtual bool HandleEvent(CUIEventBase& event) = 0;
    virtual bool IsDispatchingEvent() const = 0;

    // Asks the edit model for a view that is not registered.
    virtual void ShowView(ViewId viewId) = 0;
    virtual void UpdateViewData(ViewId viewId, std::wstring_view controlData) = 0;
    virtual void UpdateViewControls(ViewId viewId, std::wstring_view controlData) = 0;
    virtual void LoadLayout(std::wstring_view layout) = 0;
    // Runs the build with nothing of the control drawn, and lays the control out before it is drawn again, also when
    // the build fails: the areas and views that it makes anew are never seen where they were made. A build inside
    // another is part of the outer one.
    virtual void BuildUnseen(const std::function<void()>& build) = 0;
    virtual void OnViewStateChanged(ViewId viewId) = 0;
    virtual void RefreshEnableStates() = 0;
    virtual void ShowHelp(ViewId viewId, HelpContextId helpContextId) = 0;

    // The controller takes the object only when it answers true; an id that is taken leaves it with the caller.
    virtual bool RegisterView(ViewId viewId, std::unique_ptr<IApplicationView>&& view) = 0;
    virtual bool RegisterCustomDialog(int id, std::unique_ptr<ICustomDialog>&& dialog) = 0;
    virtual IApplicationView* GetView(ViewId viewId) const = 0;
    virtual ICustomDialog* GetCustomDialog(int id) const = 0;
    // The view shown last, which need not be registered any more.
    virtual ViewId GetCurrentViewId() const = 0;
    // The window of the whole control, which holds the areas; null once it is gone.
    virtual HWND GetControlWindow() const = 0;
    virtual HWND GetViewParentWindow() const = 0;
    // Where the focus goes from a window of the control that goes off with it, so that the user's next key does no
    // harm: the tree, else the action area, which keeps the focus itself. Null when neither can take it.
    virtual HWND GetFocusSuccessor() const = 0;
    virtual void DestroyViewById(ViewId viewId) = 0;
    virtual void DestroyAllViews() = 0;
    // For objects that are not registered.
    virtual void DestroyView(std::unique_ptr<IApplicationView> view) = 0;
    virtual void DestroyCustomDialog(std::unique_ptr<ICustomDialog> dialog) = 0;

    // All but the navigation area are null once the control's window is gone, which any call to the DTM may bring
    // about.
    virtual IIdentificationArea* GetIdentificationArea() const = 0;
    virtual IActionArea* GetActionArea() const = 0;
    virtual IStatusArea* GetStatusArea() const = 0;
    virtual IToolbarArea* GetToolbarArea() const = 0;
    virtual INavigationArea* GetNavigationArea() const = 0;

    virtual void HideActionArea(bool hide) = 0;
    virtual void HideToolbar(bool hide) = 0;
    virtual void HideNavigation(bool hide) = 0;
    virtual bool IsNavigationHidden() const = 0;
    // A ratio of the control's width other than 0 wins over the width in pixels.
    virtual void SetNavigationWidth(int pixels) = 0;
    virtual void SetNavigationWidthRatio(double ratio) = 0;

    virtual bool IsEditable() const = 0;
    virtual bool HasEditPermission() const = 0;
    virtual void SetEditPermission(bool granted) = 0;
    virtual bool IsPrivateDialogEnabled() const = 0;
    virtual void SetPrivateDialogEnabled(bool enabled) = 0;
    virtual std::wstring GetUserLevel() const = 0;
    virtual void SetUserLevel(std::wstring_view userLevel) = 0;
    virtual std::wstring GetUIName() const = 0;
    virtual void SetUIName(std::wstring_view name) = 0;
    // Whether notifications go to every view instead of the current one.
    virtual void SetUpdateAllViews(bool all) = 0;

    // These three are lent, and may be null.
    virtual const ITextResource* GetTextResource() const = 0;
    virtual void SetTextResource(const ITextResource* texts) = 0;
    virtual ICustomValidatorFactory* GetCustomValidatorFactory() const = 0;
    virtual void SetCustomValidatorFactory(ICustomValidatorFactory* factory) = 0;
    virtual ICustomFdtControlFactory* GetCustomControlFactory() const = 0;
    virtual void SetCustomControlFactory(ICustomFdtControlFactory* factory) = 0;
};

// For SetEnabled: the controller's choice, asked for only when the focus has to move.
inline FocusSuccessor FocusSuccessorOf(const IUIController* controller)
{
    return [controller] { return controller ? controller->GetFocusSuccessor() : nullptr; };
}

} // namespace zelvan
