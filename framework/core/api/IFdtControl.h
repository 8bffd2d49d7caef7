#pragma once

#include "framework/core/util/Ids.h"
#include "framework/core/util/XmlNode.h"

#include <memory>
#include <string>
#include <string_view>

namespace zelvan
{

class IApplicationView;
class IUIController;

// A view takes the highest state of its controls.
enum ControlState
{
    ControlStateNormal,
    ControlStateModified,
    ControlStateRefreshing,
    ControlStateNotAvailable,
    ControlStateError,
};

// A control as views and factories see it. Every control is an ILayoutItem too.
class IFdtControl
{
public:
    virtual ~IFdtControl() = default;

    // Creates the control's windows as children of the view's window.
    virtual void Create() = 0;
    virtual void Destroy() = 0;
    virtual void SetLabel(std::wstring_view label) = 0;
    // The name of its element in a layout description.
    virtual std::wstring GetTypeName() const = 0;
    virtual ControlId GetControlId() const = 0;
    // The key that ties the control to its ControlData element.
    virtual std::wstring GetTag() const = 0;
    virtual void SetViewId(ViewId viewId) = 0;
    // May throw on an attribute it cannot read, keeping what it applied before; the view goes on with the others.
    virtual void Update(const XmlNode& controlData) = 0;
    virtual ControlState GetState() const = 0;
    virtual void UpdateEnableState() = 0;
    // The user has entered a value that is not the device's and has not yet committed it. The state does not show
    // that, since the device has not judged the value yet.
    virtual bool ShowsUncommittedValue() const = 0;

    // The rest serves the control that shows the window of a hosted dialog, which it does not own.
    virtual bool IsExternalWindow() const = 0;
    virtual void RestorePosition() = 0;
    virtual void AttachToView(IApplicationView& view) = 0;
    virtual void ReparentTo(HWND parent) = 0;
};

// Where a control is to live.
struct ControlSite
{
    IApplicationView& view;
    IUIController* controller = nullptr;
    // Whether the state icon explains in a tooltip also the states that are no error.
    bool enableIconTooltip = false;
};

// Makes the controls whose element the framework's own factory does not know.
class ICustomFdtControlFactory
{
public:
    virtual ~ICustomFdtControlFactory() = default;

    // Null when it does not know the element either.
    virtual std::unique_ptr<IFdtControl> CreateControl(const XmlNode& element, const ControlSite& site) = 0;
};

} // namespace zelvan
