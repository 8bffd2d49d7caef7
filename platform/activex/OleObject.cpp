#include "platform/activex/OleObject.h"

#include "platform/com/OutParameter.h"

namespace zelvan
{

void* OleObject::InterfaceFor(REFIID id) noexcept
{
    if (id == IID_IOleObject)
        return static_cast<IOleObject*>(this);
    if (id == IID_IOleControl)
        return static_cast<IOleControl*>(this);
    if (id == IID_IQuickActivate)
        return static_cast<IQuickActivate*>(this);
    return InPlaceObject::InterfaceFor(id);
}

STDMETHODIMP OleObject::SetClientSite(IOleClientSite* site) noexcept
{
    return ComBoundary([&] { m_clientSite = site; });
}

STDMETHODIMP OleObject::GetClientSite(IOleClientSite** site) noexcept
{
    return AnswerReference(site, m_clientSite);
}

STDMETHODIMP OleObject::Close(DWORD saveOption) noexcept
{
    return ComBoundary([&] {
        InPlaceDeactivate();
        const ComPtr<IOleClientSite> site = m_clientSite;
        const bool saved = saveOption != OLECLOSE_NOSAVE && m_isDirty && site && SUCCEEDED(site->SaveObject());
        if (m_adviseHolder && saved)
            m_adviseHolder->SendOnSave();
        if (m_adviseHolder)
            m_adviseHolder->SendOnClose();
        AdviseView(nullptr);
    });
}

STDMETHODIMP OleObject::GetMoniker(DWORD, DWORD, IMoniker** moniker) noexcept
{
    return Refuse(moniker, E_NOTIMPL);
}

STDMETHODIMP OleObject::GetClipboardData(DWORD, IDataObject** data) noexcept
{
    return Refuse(data, E_NOTIMPL);
}

STDMETHODIMP OleObject::DoVerb(LONG verb, MSG*, IOleClientSite* activeSite, LONG, HWND, const RECT*) noexcept
{
    return ComBoundary([&] {
        const ComPtr<IOleClientSite> site = m_clientSite ? m_clientSite.Get() : activeSite;
        switch (verb)
        {
        case OLEIVERB_INPLACEACTIVATE: return Show(site, false);
        case OLEIVERB_PRIMARY:
        case OLEIVERB_SHOW:
        case OLEIVERB_UIACTIVATE: return Show(site, true);
        case OLEIVERB_HIDE:
            UIDeactivate();
            SetShown(Hwnd(), false);
            return S_OK;
        case OLEIVERB_DISCARDUNDOSTATE: return S_OK;
        }
        if (verb < 0)
            return E_NOTIMPL;
        // OLE has an unknown verb of the object's own taken for the primary one.
        ThrowIfFailed(Show(site, true));
        return OLEOBJ_S_INVALIDVERB;
    });
}

HRESULT OleObject::Show(const ComPtr<IOleClientSite>& site, bool takeFocus)
{
    const auto inPlaceSite = site.TryQuery<IOleInPlaceSite>();
    HRESULT result = inPlaceSite ? ActivateInPlace(inPlaceSite) : E_UNEXPECTED;
    if (SUCCEEDED(result) && takeFocus)
        result = ActivateUI();
    if (FAILED(result))
        return result;

    if (takeFocus)
        TakeFocus();
    site->ShowObject();
    return S_OK;
}

STDMETHODIMP OleObject::EnumVerbs(IEnumOLEVERB** verbs) noexcept
{
    return Refuse(verbs, OLEOBJ_E_NOVERBS);
}

STDMETHODIMP OleObject::GetUserClassID(CLSID* classId) noexcept
{
    return Answer(classId, m_class.classId);
}

STDMETHODIMP OleObject::GetUserType(DWORD form, LPOLESTR* userType) noexcept
{
    return userType ? OleRegGetUserType(m_class.classId, form, userType) : E_POINTER;
}

// The window follows only when the container calls SetObjectRects.
STDMETHODIMP OleObject::SetExtent(DWORD aspect, SIZEL* extent) noexcept
{
    if (aspect != DVASPECT_CONTENT)
        return DV_E_DVASPECT;
    if (!extent)
        return E_POINTER;
    if (extent->cx == m_extent.cx && extent->cy == m_extent.cy)
        return S_OK;

    m_extent = *extent;
    m_isDirty = true;
    return ComBoundary([&] { NotifyViewChanged(); });
}

STDMETHODIMP OleObject::GetExtent(DWORD aspect, SIZEL* extent) noexcept
{
    return aspect == DVASPECT_CONTENT ? Answer(extent, m_extent) : DV_E_DVASPECT;
}

STDMETHODIMP OleObject::Advise(IAdviseSink* sink, DWORD* connection) noexcept
{
    return ComBoundary([&] { return AdviseHolder()->Advise(sink, connection); });
}

STDMETHODIMP OleObject::Unadvise(DWORD connection) noexcept
{
    return ComBoundary([&] { return AdviseHolder()->Unadvise(connection); });
}

STDMETHODIMP OleObject::EnumAdvise(IEnumSTATDATA** connections) noexcept
{
    return ComBoundary([&] { return AdviseHolder()->EnumAdvise(connections); });
}

ComPtr<IOleAdviseHolder> OleObject::AdviseHolder()
{
    if (!m_adviseHolder)
        ThrowIfFailed(CreateOleAdviseHolder(m_adviseHolder.Put()));
    return m_adviseHolder;
}

STDMETHODIMP OleObject::GetMiscStatus(DWORD aspect, DWORD* status) noexcept
{
    return Answer(status, aspect == DVASPECT_CONTENT ? ControlMiscStatus : 0);
}

STDMETHODIMP OleObject::GetControlInfo(CONTROLINFO* info) noexcept
{
    return Answer(info, {.cb = sizeof(CONTROLINFO)});
}

STDMETHODIMP OleObject::QuickActivate(QACONTAINER* container, QACONTROL* control) noexcept
{
    if (!container || !control)
        return E_POINTER;
    if (control->cbSize < sizeof(QACONTROL))
        return E_INVALIDARG;

    *control = {.cbSize = control->cbSize, .dwMiscStatus = ControlMiscStatus, .dwViewStatus = ControlViewStatus};
    return ComBoundary([&] {
        m_clientSite = container->pClientSite;
        AdviseView(container->pAdviseSink);
    });
}

} // namespace zelvan
