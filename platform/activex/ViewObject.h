#pragma once

#include "platform/activex/ActiveXState.h"

namespace zelvan
{

// The part of an ActiveXControl that gives a container its picture: drawn into a device context, or as a metafile.
class ViewObject : public IViewObjectEx, public IDataObject, protected virtual ActiveXState
{
public:
    void* InterfaceFor(REFIID id) noexcept;

    // IViewObject
    STDMETHODIMP Draw(DWORD aspect, LONG, void*, DVTARGETDEVICE*, HDC, HDC dc, const RECTL* bounds, const RECTL*,
                      BOOL(STDMETHODCALLTYPE*)(ULONG_PTR), ULONG_PTR) noexcept override;
    STDMETHODIMP GetColorSet(DWORD, LONG, void*, DVTARGETDEVICE*, HDC, LOGPALETTE** colors) noexcept override;
    STDMETHODIMP Freeze(DWORD, LONG, void*, DWORD*) noexcept override { return E_NOTIMPL; }
    STDMETHODIMP Unfreeze(DWORD) noexcept override { return E_NOTIMPL; }
    STDMETHODIMP SetAdvise(DWORD aspects, DWORD flags, IAdviseSink* sink) noexcept override;
    STDMETHODIMP GetAdvise(DWORD* aspects, DWORD* flags, IAdviseSink** sink) noexcept override;

    // IViewObject2
    STDMETHODIMP GetExtent(DWORD aspect, LONG, DVTARGETDEVICE*, SIZEL* extent) noexcept override;

    // IViewObjectEx. The control is an opaque rectangle.
    STDMETHODIMP GetRect(DWORD aspect, RECTL* rect) noexcept override;
    STDMETHODIMP GetViewStatus(DWORD* status) noexcept override;
    STDMETHODIMP QueryHitPoint(DWORD aspect, const RECT* bounds, POINT point, LONG, DWORD* hit) noexcept override;
    STDMETHODIMP QueryHitRect(DWORD aspect, const RECT* bounds, const RECT* rect, LONG, DWORD* hit) noexcept override;
    STDMETHODIMP GetNaturalExtent(DWORD aspect, LONG, DVTARGETDEVICE*, HDC, DVEXTENTINFO* proposal,
                                  SIZEL* extent) noexcept override;

    // IDataObject
    STDMETHODIMP GetData(FORMATETC* format, STGMEDIUM* medium) noexcept override;
    STDMETHODIMP GetDataHere(FORMATETC*, STGMEDIUM*) noexcept override { return DV_E_TYMED; }
    STDMETHODIMP QueryGetData(FORMATETC* format) noexcept override;
    STDMETHODIMP GetCanonicalFormatEtc(FORMATETC* format, FORMATETC* canonical) noexcept override;
    STDMETHODIMP SetData(FORMATETC*, STGMEDIUM*, BOOL) noexcept override { return E_NOTIMPL; }
    STDMETHODIMP EnumFormatEtc(DWORD direction, IEnumFORMATETC** formats) noexcept override;
    STDMETHODIMP DAdvise(FORMATETC* format, DWORD flags, IAdviseSink* sink, DWORD* connection) noexcept override;
    STDMETHODIMP DUnadvise(DWORD connection) noexcept override;
    STDMETHODIMP EnumDAdvise(IEnumSTATDATA** connections) noexcept override;

protected:
    void NotifyViewChanged() override;
    void AdviseView(IAdviseSink* sink) override { SetAdvise(DVASPECT_CONTENT, 0, sink); }

private:
    HMETAFILE RecordMetafile();
    ComPtr<IDataAdviseHolder> DataAdviseHolder();

    ComPtr<IAdviseSink> m_viewSink;
    DWORD m_viewSinkFlags = 0;
    ComPtr<IDataAdviseHolder> m_dataAdviseHolder;
};

} // namespace zelvan
