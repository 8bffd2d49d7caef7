#include "platform/activex/ViewObject.h"

#include "platform/activex/Himetric.h"
#include "platform/com/OutParameter.h"
#include "platform/win/Geometry.h"

#include <shlobj.h>

namespace zelvan
{
namespace
{

constexpr LONG WholeObject = -1;
constexpr FORMATETC PictureFormat{CF_METAFILEPICT, nullptr, DVASPECT_CONTENT, WholeObject, TYMED_MFPICT};

bool IsContent(DWORD aspect)
{
    return aspect == DVASPECT_CONTENT || aspect == DVASPECT_OPAQUE;
}

HRESULT AnswerHit(DWORD aspect, bool isHit, DWORD* hit)
{
    return IsContent(aspect) ? Answer(hit, isHit ? HITRESULT_HIT : HITRESULT_OUTSIDE) : E_FAIL;
}

} // namespace

void* ViewObject::InterfaceFor(REFIID id) noexcept
{
    if (id == IID_IViewObjectEx || id == IID_IViewObject2 || id == IID_IViewObject)
        return static_cast<IViewObjectEx*>(this);
    return id == IID_IDataObject ? static_cast<IDataObject*>(this) : nullptr;
}

STDMETHODIMP ViewObject::Draw(DWORD aspect, LONG, void*, DVTARGETDEVICE*, HDC, HDC dc, const RECTL* bounds,
                              const RECTL*, BOOL(STDMETHODCALLTYPE*)(ULONG_PTR), ULONG_PTR) noexcept
{
    if (!IsContent(aspect))
        return DV_E_DVASPECT;
    if (!dc || !bounds)
        return E_INVALIDARG;
    return ComBoundary([&] { DrawContent(dc, {bounds->left, bounds->top, bounds->right, bounds->bottom}); });
}

STDMETHODIMP ViewObject::GetColorSet(DWORD, LONG, void*, DVTARGETDEVICE*, HDC, LOGPALETTE** colors) noexcept
{
    return Refuse(colors, S_FALSE);
}

STDMETHODIMP ViewObject::SetAdvise(DWORD, DWORD flags, IAdviseSink* sink) noexcept
{
    return ComBoundary([&] {
        m_viewSinkFlags = flags;
        m_viewSink = sink;
        if (flags & ADVF_PRIMEFIRST)
            NotifyViewChanged();
    });
}

STDMETHODIMP ViewObject::GetAdvise(DWORD* aspects, DWORD* flags, IAdviseSink** sink) noexcept
{
    // The caller passes null for what it does not want to know.
    Answer(aspects, DVASPECT_CONTENT);
    Answer(flags, m_viewSinkFlags);
    AnswerReference(sink, m_viewSink);
    return S_OK;
}

void ViewObject::NotifyViewChanged()
{
    const ComPtr<IAdviseSink> sink = m_viewSink;
    if (m_viewSinkFlags & ADVF_ONLYONCE)
        m_viewSink.Reset();
    if (sink)
        sink->OnViewChange(DVASPECT_CONTENT, WholeObject);
    if (m_dataAdviseHolder)
        m_dataAdviseHolder->SendOnDataChange(this, 0, 0);
}

STDMETHODIMP ViewObject::GetExtent(DWORD aspect, LONG, DVTARGETDEVICE*, SIZEL* extent) noexcept
{
    return IsContent(aspect) ? Answer(extent, m_extent) : DV_E_DVASPECT;
}

STDMETHODIMP ViewObject::GetRect(DWORD aspect, RECTL* rect) noexcept
{
    return IsContent(aspect) ? Answer(rect, {0, 0, m_extent.cx, m_extent.cy}) : DV_E_DVASPECT;
}

STDMETHODIMP ViewObject::GetViewStatus(DWORD* status) noexcept
{
    return Answer(status, ControlViewStatus);
}

STDMETHODIMP ViewObject::QueryHitPoint(DWORD aspect, const RECT* bounds, POINT point, LONG, DWORD* hit) noexcept
{
    return bounds ? AnswerHit(aspect, PtInRect(bounds, point), hit) : E_POINTER;
}

STDMETHODIMP ViewObject::QueryHitRect(DWORD aspect, const RECT* bounds, const RECT* rect, LONG, DWORD* hit) noexcept
{
    RECT overlap{};
    return bounds && rect ? AnswerHit(aspect, IntersectRect(&overlap, bounds, rect), hit) : E_POINTER;
}

STDMETHODIMP ViewObject::GetNaturalExtent(DWORD aspect, LONG, DVTARGETDEVICE*, HDC, DVEXTENTINFO* proposal,
                                          SIZEL* extent) noexcept
{
    if (!IsContent(aspect))
        return DV_E_DVASPECT;
    // Any size that the container proposes will do.
    const bool isProposed = proposal && proposal->dwExtentMode == DVEXTENT_INTEGRAL;
    return Answer(extent, isProposed ? proposal->sizelProposed : PixelsToHimetric(m_class.naturalSize));
}

STDMETHODIMP ViewObject::GetData(FORMATETC* format, STGMEDIUM* medium) noexcept
{
    if (!medium)
        return E_POINTER;
    *medium = {};
    if (const HRESULT result = QueryGetData(format); FAILED(result))
        return result;

    return ComBoundary([&] {
        UniqueHandle<HMETAFILE, DeleteMetaFile> metafile{RecordMetafile()};
        const HGLOBAL memory = metafile ? GlobalAlloc(GMEM_MOVEABLE, sizeof(METAFILEPICT)) : nullptr;
        if (!memory)
            return STG_E_MEDIUMFULL;
        *static_cast<METAFILEPICT*>(GlobalLock(memory)) = {MM_ANISOTROPIC, m_extent.cx, m_extent.cy,
                                                           metafile.release()};
        GlobalUnlock(memory);
        medium->tymed = TYMED_MFPICT;
        medium->hMetaFilePict = memory;
        return S_OK;
    });
}

HMETAFILE ViewObject::RecordMetafile()
{
    const SIZE size = HimetricToPixels(m_extent);
    const HDC dc = CreateMetaFileW(nullptr);
    SetWindowOrgEx(dc, 0, 0, nullptr);
    SetWindowExtEx(dc, size.cx, size.cy, nullptr);
    const bool drawn = IgnoreFailure([&] { DrawContent(dc, RectAt(0, 0, size.cx, size.cy)); });
    UniqueHandle<HMETAFILE, DeleteMetaFile> metafile{CloseMetaFile(dc)};
    return drawn ? metafile.release() : nullptr;
}

STDMETHODIMP ViewObject::QueryGetData(FORMATETC* format) noexcept
{
    if (!format)
        return E_POINTER;
    if (format->cfFormat != PictureFormat.cfFormat)
        return DV_E_FORMATETC;
    if (format->dwAspect != PictureFormat.dwAspect)
        return DV_E_DVASPECT;
    return format->tymed & PictureFormat.tymed ? S_OK : DV_E_TYMED;
}

STDMETHODIMP ViewObject::GetCanonicalFormatEtc(FORMATETC* format, FORMATETC* canonical) noexcept
{
    if (!format || !canonical)
        return E_POINTER;
    *canonical = *format;
    canonical->ptd = nullptr;
    return DATA_S_SAMEFORMATETC;
}

STDMETHODIMP ViewObject::EnumFormatEtc(DWORD direction, IEnumFORMATETC** formats) noexcept
{
    if (!formats)
        return E_POINTER;
    return direction == DATADIR_GET ? SHCreateStdEnumFmtEtc(1, &PictureFormat, formats) : Refuse(formats, E_NOTIMPL);
}

STDMETHODIMP ViewObject::DAdvise(FORMATETC* format, DWORD flags, IAdviseSink* sink, DWORD* connection) noexcept
{
    return ComBoundary([&] { return DataAdviseHolder()->Advise(this, format, flags, sink, connection); });
}

STDMETHODIMP ViewObject::DUnadvise(DWORD connection) noexcept
{
    return ComBoundary([&] { return DataAdviseHolder()->Unadvise(connection); });
}

STDMETHODIMP ViewObject::EnumDAdvise(IEnumSTATDATA** connections) noexcept
{
    return ComBoundary([&] { return DataAdviseHolder()->EnumAdvise(connections); });
}

ComPtr<IDataAdviseHolder> ViewObject::DataAdviseHolder()
{
    if (!m_dataAdviseHolder)
        ThrowIfFailed(CreateDataAdviseHolder(m_dataAdviseHolder.Put()));
    return m_dataAdviseHolder;
}

} // namespace zelvan
