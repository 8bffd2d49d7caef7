#pragma once

#include "contracts/ControlInterfaces.h"
#include "framework/core/api/PrivateMessages.h"
#include "framework/core/host/FdtActiveXImpl.h"
#include "platform/activex/ActiveXControl.h"
#include "platform/com/Dispatch.h"
#include "platform/com/ServerResources.h"

namespace zelvan
{

// The ActiveX control of a server: its dialog, filled by the body. CoClass and DefaultInterface are the server's own
// types. The derived class holds the edit model and lends it to the body in its FinalConstruct.
template <class CoClass, class DefaultInterface>
class CUICtrlBase : protected CFdtActiveXImpl,
                    public ActiveXControl<Dispatch<DefaultInterface>, Dispatch<IUpdateUI, TypeLibrary::Unregistered>,
                                          Dispatch<IDtmActiveXControl, TypeLibrary::Unregistered>>
{
public:
    static constexpr CLSID ClassId = __uuidof(CoClass);

    CUICtrlBase() : CUICtrlBase::ActiveXControl{{ClassId, __uuidof(DefaultInterface), DialogSize(IDD_CONTROL)}} {}

    STDMETHODIMP Init(BSTR invokeId, BSTR functionCall, IUnknown* dtm, VARIANT_BOOL* result) noexcept override
    {
        return CFdtActiveXImpl::Init(invokeId, functionCall, dtm, result);
    }

    STDMETHODIMP PrepareToRelease(VARIANT_BOOL* result) noexcept override
    {
        return CFdtActiveXImpl::PrepareToRelease(result);
    }

    STDMETHODIMP UpdateUI(LONG id, VARIANT data) noexcept override { return OnUpdateUI(id, data); }

protected:
    // The edit model posts UM_PRINT_REQUEST for the print action; a server with something to print overrides this.
    virtual void OnPrintRequest() {}

private:
    MessageResult OnMessage(const Message& message) override
    {
        MessageResult result = ProcessWindowMessage(message);
        if (!result)
            result = InPlaceObject::OnMessage(message);
        if (!result && message.id == WM_SETFOCUS)
            result = OnSetFocus();
        if (!result && message.id == UM_PRINT_REQUEST)
        {
            OnPrintRequest();
            result = TRUE;
        }
        return result ? result : this->ReflectToChild(message);
    }

    void* FindInterface(REFIID id) noexcept override
    {
        return CUICtrlBase::ActiveXControl::FindInterface(id == IID_IDispatch ? __uuidof(IUpdateUI) : id);
    }

    bool CreateControlWindow(HWND parent) override { return this->CreateDialogHwnd(IDD_CONTROL, parent); }
    ComPtr<IUnknown> GetControlUnknown() override { return this->Unknown(); }
    HWND GetControlWindow() const override { return this->Hwnd(); }
    void ActivateThroughClientSite() override
    {
        this->DoVerb(OLEIVERB_INPLACEACTIVATE, nullptr, nullptr, 0, nullptr, nullptr);
    }
};

} // namespace zelvan
