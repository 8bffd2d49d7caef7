#pragma once

#include "platform/com/ComPtr.h"
#include "platform/win/Window.h"

#include <ocidl.h>

namespace zelvan
{

// The part of an ActiveXControl that lives in the container's window. A control is inactive, active in place (it has
// its window), or also UI-active (it has the focus).
//
// The container may close the control from inside any call to it, so these functions call through copies of the
// site's pointer and look at the state again afterwards.
class InPlaceObject : public IOleInPlaceObjectWindowless, public IOleInPlaceActiveObject, public Window
{
public:
    void* InterfaceFor(REFIID id) noexcept;

    // IOleWindow
    STDMETHODIMP GetWindow(HWND* window) noexcept override;
    STDMETHODIMP ContextSensitiveHelp(BOOL) noexcept override { return E_NOTIMPL; }

    // IOleInPlaceObject
    STDMETHODIMP InPlaceDeactivate() noexcept override;
    STDMETHODIMP UIDeactivate() noexcept override;
    STDMETHODIMP SetObjectRects(const RECT* position, const RECT* clip) noexcept override;
    STDMETHODIMP ReactivateAndUndo() noexcept override { return INPLACE_E_NOTUNDOABLE; }

    // IOleInPlaceObjectWindowless. The control always has a window, which gets its messages itself.
    STDMETHODIMP OnWindowMessage(UINT, WPARAM, LPARAM, LRESULT* result) noexcept override;
    STDMETHODIMP GetDropTarget(IDropTarget** target) noexcept override;

    // IOleInPlaceActiveObject
    STDMETHODIMP TranslateAccelerator(MSG* message) noexcept override;
    STDMETHODIMP OnFrameWindowActivate(BOOL) noexcept override { return S_OK; }
    STDMETHODIMP OnDocWindowActivate(BOOL activate) noexcept override { return activate ? S_OK : UIDeactivate(); }
    STDMETHODIMP ResizeBorder(const RECT*, IOleInPlaceUIWindow*, BOOL) noexcept override { return S_OK; }
    STDMETHODIMP EnableModeless(BOOL) noexcept override { return S_OK; }

protected:
    // Creates this object's window as a child of the container's. It is placed and shown afterwards.
    virtual bool CreateControlWindow(HWND parent) = 0;

    // Follows the focus and the mouse. A derived class passes on what it does not handle itself.
    MessageResult OnMessage(const Message& message) override;

    HRESULT ActivateInPlace(const ComPtr<IOleInPlaceSite>& site);
    HRESULT ActivateUI();
    void TakeFocus();

private:
    void AnnounceActiveObject(const ComPtr<IOleInPlaceSite>& site, IOleInPlaceActiveObject* object);
    void ReportFocus(bool hasFocus);
    bool Contains(HWND window) const;

    // Set while the control is active in place.
    ComPtr<IOleInPlaceSite> m_inPlaceSite;
    bool m_isUIActive = false;
};

} // namespace zelvan
