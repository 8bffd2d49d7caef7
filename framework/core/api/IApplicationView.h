#pragma once

#include "framework/core/util/Ids.h"

#include <windows.h>

#include <optional>
#include <string>
#include <string_view>

namespace zelvan
{

class IUIController;

// What the navigation tree shows for a view; there a higher value outranks a lower one.
enum class EViewState : unsigned
{
    Normal,
    NotAvailable,
    Refreshing,
    Modified,
    Error,
};

// A page in the right pane of the control.
class IApplicationView
{
public:
    virtual ~IApplicationView() = default;

    virtual ViewId GetViewId() const = 0;
    virtual HWND GetWindow() const = 0;
    virtual bool IsActive() const = 0;
    virtual void Activate() = 0;
    virtual void Deactivate() = 0;
    // Gives each control the first "ControlData" element with its tag.
    virtual void UpdateControls(std::wstring_view controlData) = 0;
    virtual void SetController(IUIController* controller) = 0;
    // Nothing for a view that does not scroll.
    virtual std::optional<POINT> GetScrollPosition() const = 0;
    virtual void SetScrollPosition(POINT position) = 0;
    virtual void AddTool(HWND window, std::wstring_view tooltip) = 0;
    virtual void RemoveTool(HWND window) = 0;
    // A control calls this when its state has changed.
    virtual void UpdateViewState(ControlId controlId) = 0;
    virtual EViewState GetViewState() const = 0;
    virtual void UpdateUI(long id, std::wstring_view text) = 0;
    virtual std::wstring GetListOfControls() const = 0;
    virtual void UpdateEnableStates() = 0;
    // Hands the windows of hosted dialogs back to the controller, so that they outlive the view.
    virtual void DetachHostedDialogs() = 0;
};

} // namespace zelvan
