/*
 * Describes a server with a single ActiveX control to the COM module: the control supplies the
 * class id, the derived module the app id, and CreateControl makes the instances.
 */
#pragma once

#include "platform/activex/ActiveXState.h"
#include "platform/com/ComModule.h"
#include "platform/com/ComObject.h"

namespace zelvan
{

// The module of a server whose one class is Control, a CUICtrlBase.
template <class Control>
class CUIServerModule : public ComModule
{
protected:
    constexpr explicit CUIServerModule(std::wstring_view appId)
        : ComModule{{.classId = Control::ClassId,
                     .createObject = CreateControl,
                     .appId = appId,
                     .miscStatus = ControlMiscStatus,
                     .proxyStub = ProxyStub{}}}
    {
    }

private:
    static ComPtr<IUnknown> CreateControl()
    {
        const auto control = MakeComObject<Control>();
        // Runs on the complete object, before the caller gets its first interface.
        control->FinalConstruct();
        return control->Unknown();
    }
};

} // namespace zelvan
