#pragma once

#include "platform/activex/ActiveXState.h"
#include "platform/activex/InPlaceObject.h"

namespace zelvan
{

// The part of an ActiveXControl through which a container embeds, sizes, activates and closes it.
class OleObject : public IOleObject,
                  public IOleControl,
                  public IQuickActivate,
                  public InPlaceObject,
                  protected virtual ActiveXState
{
public:
    void* InterfaceFor(REFIID id) noexcept;

    // IOleObject
    STDMETHODIMP SetClientSite(IOleClientSite* site) noexcept override;
    STDMETHODIMP GetClientSite(IOleClientSite** site) noexcept override;
    STDMETHODIMP SetHostNames(LPCOLESTR, LPCOLESTR) noexcept override { return S_OK; }
    STDMETHODIMP Close(DWORD saveOption) noexcept override;
    STDMETHODIMP SetMoniker(DWORD, IMoniker*) noexcept override { return E_NOTIMPL; }
    STDMETHODIMP GetMoniker(DWORD, DWORD, IMoniker** moniker) noexcept override;
    STDMETHODIMP InitFromData(IDataObject*, BOOL, DWORD) noexcept override { return E_NOTIMPL; }
    STDMETHODIMP GetClipboardData(DWORD, IDataObject** data) noexcept override;
    STDMETHODIMP DoVerb(LONG verb, MSG*, IOleClientSite* activeSite, LONG, HWND, const RECT*) noexcept override;
    STDMETHODIMP EnumVerbs(IEnumOLEVERB** verbs) noexcept override;
    STDMETHODIMP Update() noexcept override { return S_OK; }
    STDMETHODIMP IsUpToDate() noexcept override { return S_OK; }
    STDMETHODIMP GetUserClassID(CLSID* classId) noexcept override;
    STDMETHODIMP GetUserType(DWORD form, LPOLESTR* userType) noexcept override;
    STDMETHODIMP SetExtent(DWORD aspect, SIZEL* extent) noexcept override;
    STDMETHODIMP GetExtent(DWORD aspect, SIZEL* extent) noexcept override;
    STDMETHODIMP Advise(IAdviseSink* sink, DWORD* connection) noexcept override;
    STDMETHODIMP Unadvise(DWORD connection) noexcept override;
    STDMETHODIMP EnumAdvise(IEnumSTATDATA** connections) noexcept override;
    STDMETHODIMP GetMiscStatus(DWORD aspect, DWORD* status) noexcept override;
    STDMETHODIMP SetColorScheme(LOGPALETTE*) noexcept override { return E_NOTIMPL; }

    // IOleControl. The control has no mnemonics and no events, and uses no ambient property.
    STDMETHODIMP GetControlInfo(CONTROLINFO* info) noexcept override;
    STDMETHODIMP OnMnemonic(MSG*) noexcept override { return S_OK; }
    STDMETHODIMP OnAmbientPropertyChange(DISPID) noexcept override { return S_OK; }
    STDMETHODIMP FreezeEvents(BOOL) noexcept override { return S_OK; }

    // IQuickActivate
    STDMETHODIMP QuickActivate(QACONTAINER* container, QACONTROL* control) noexcept override;
    STDMETHODIMP SetContentExtent(SIZEL* extent) noexcept override { return SetExtent(DVASPECT_CONTENT, extent); }
    STDMETHODIMP GetContentExtent(SIZEL* extent) noexcept override { return GetExtent(DVASPECT_CONTENT, extent); }

private:
    HRESULT Show(const ComPtr<IOleClientSite>& site, bool takeFocus);
    ComPtr<IOleAdviseHolder> AdviseHolder();

    ComPtr<IOleClientSite> m_clientSite;
    ComPtr<IOleAdviseHolder> m_adviseHolder;
};

} // namespace zelvan
