/*
 * Declares the single object that plays client site, in-place site, control site and source of
 * ambient properties for a control. The owner drives it with Embed, FitControl, FocusControl and
 * finally Close; the interface methods are called by the control. Both sides work on m_host and
 * m_control, which Close sets to null.
 */
#pragma once

#include "platform/com/ComObject.h"

#include <ocidl.h>

namespace zelvan
{

// The container as one ActiveX control sees it. The control fills the client area of the host window.
class ContainerSite : public ComObject<IOleClientSite, IOleInPlaceSite, IOleControlSite, IDispatch>
{
public:
    // Only stores the handle: the site does not own the window, and no control is involved before
    // Embed.
    explicit ContainerSite(HWND host) : m_host{host} {}

    // Initialises the control and activates it in place. Site and control hold each other until Close, which is also
    // due after a ComError from here.
    void Embed(const ComPtr<IUnknown>& control);
    // A second call finds no control and does nothing more. The host handle is dropped too, so a
    // site serves one control and is not used again.
    void Close() noexcept;

    // Asks for IUnknown by query, because COM guarantees the same pointer for the same object only
    // for that interface.
    ComPtr<IUnknown> Control() const { return m_control.TryQuery<IUnknown>(); }
    void FitControl();
    // The result of the verb is dropped, so a control that cannot become UI active goes unnoticed.
    void FocusControl();

    // IOleClientSite
    STDMETHODIMP SaveObject() noexcept override { return E_NOTIMPL; }
    STDMETHODIMP GetMoniker(DWORD, DWORD, IMoniker** moniker) noexcept override;
    STDMETHODIMP GetContainer(IOleContainer** container) noexcept override;
    STDMETHODIMP ShowObject() noexcept override { return S_OK; }
    STDMETHODIMP OnShowWindow(BOOL) noexcept override { return S_OK; }
    STDMETHODIMP RequestNewObjectLayout() noexcept override { return E_NOTIMPL; }

    // IOleInPlaceSite
    STDMETHODIMP GetWindow(HWND* window) noexcept override;
    STDMETHODIMP ContextSensitiveHelp(BOOL) noexcept override { return E_NOTIMPL; }
    // Declines once Close has cleared the host, so a closed control cannot activate here again.
    STDMETHODIMP CanInPlaceActivate() noexcept override { return m_host ? S_OK : S_FALSE; }
    // Must succeed: on a failure InPlaceObject forgets the site and stays inactive.
    STDMETHODIMP OnInPlaceActivate() noexcept override { return S_OK; }
    STDMETHODIMP OnUIActivate() noexcept override { return S_OK; }
    STDMETHODIMP GetWindowContext(IOleInPlaceFrame** frame, IOleInPlaceUIWindow** document, RECT* position, RECT* clip,
                                  OLEINPLACEFRAMEINFO* frameInfo) noexcept override;
    STDMETHODIMP Scroll(SIZE) noexcept override { return E_NOTIMPL; }
    STDMETHODIMP OnUIDeactivate(BOOL) noexcept override { return S_OK; }
    STDMETHODIMP OnInPlaceDeactivate() noexcept override { return S_OK; }
    STDMETHODIMP DiscardUndoState() noexcept override { return S_OK; }
    STDMETHODIMP DeactivateAndUndo() noexcept override { return E_NOTIMPL; }
    STDMETHODIMP OnPosRectChange(const RECT*) noexcept override;

    // IOleControlSite
    STDMETHODIMP OnControlInfoChanged() noexcept override { return S_OK; }
    STDMETHODIMP LockInPlaceActive(BOOL) noexcept override { return S_OK; }
    STDMETHODIMP GetExtendedControl(IDispatch** control) noexcept override;
    STDMETHODIMP TransformCoords(POINTL*, POINTF*, DWORD) noexcept override { return E_NOTIMPL; }
    // S_FALSE says that the key was not used here, so the control can report it as unused to its
    // own caller.
    STDMETHODIMP TranslateAccelerator(MSG*, DWORD) noexcept override { return S_FALSE; }
    STDMETHODIMP OnFocus(BOOL) noexcept override { return S_OK; }
    STDMETHODIMP ShowPropertyFrame() noexcept override { return E_NOTIMPL; }

    // IDispatch: the ambient properties, which controls ask for by number.
    STDMETHODIMP GetTypeInfoCount(UINT* count) noexcept override;
    STDMETHODIMP GetTypeInfo(UINT, LCID, ITypeInfo** info) noexcept override;
    STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) noexcept override { return DISP_E_UNKNOWNNAME; }
    STDMETHODIMP Invoke(DISPID member, REFIID, LCID, WORD, DISPPARAMS*, VARIANT* result, EXCEPINFO*,
                        UINT*) noexcept override;

protected:
    void* FindInterface(REFIID id) noexcept override;

private:
    HRESULT DoVerb(LONG verb);
    void PlaceControl();

    // Null after Close; GetWindow then fails.
    HWND m_host;
    ComPtr<IOleObject> m_control;
};

} // namespace zelvan
