/*
 * Puts one ActiveX control into a host window and answers the calls that it makes back. Embed
 * gives the control its site, initialises, sizes and activates it; the activation in turn asks
 * this site for its window and rectangles. FitControl then follows the size of the host and
 * FocusControl its focus, until Close breaks the mutual hold. Calls to the control go through a
 * local reference, because it may call back and have m_control cleared before they return.
 */
#include "platform/activex/ContainerSite.h"

#include "platform/activex/Himetric.h"
#include "platform/com/OutParameter.h"
#include "platform/win/WindowFunctions.h"

#include <olectl.h>

namespace zelvan
{
namespace
{

// The top-level window as a control sees it: it has no menu, tool space or status line to share.
class InPlaceFrame : public ComObject<IOleInPlaceFrame>
{
public:
    explicit InPlaceFrame(HWND window) : m_window{window} {}

    STDMETHODIMP GetWindow(HWND* window) noexcept override { return Answer(window, m_window); }
    STDMETHODIMP ContextSensitiveHelp(BOOL) noexcept override { return E_NOTIMPL; }
    STDMETHODIMP GetBorder(RECT*) noexcept override { return INPLACE_E_NOTOOLSPACE; }
    STDMETHODIMP RequestBorderSpace(LPCBORDERWIDTHS) noexcept override { return INPLACE_E_NOTOOLSPACE; }
    // Null asks for no space and can be granted; actual widths are refused, as in
    // RequestBorderSpace.
    STDMETHODIMP SetBorderSpace(LPCBORDERWIDTHS widths) noexcept override { return widths ? OLE_E_INVALIDRECT : S_OK; }
    STDMETHODIMP SetActiveObject(IOleInPlaceActiveObject*, LPCOLESTR) noexcept override { return S_OK; }
    STDMETHODIMP InsertMenus(HMENU, OLEMENUGROUPWIDTHS*) noexcept override { return E_NOTIMPL; }
    STDMETHODIMP SetMenu(HMENU, HOLEMENU, HWND) noexcept override { return S_OK; }
    STDMETHODIMP RemoveMenus(HMENU) noexcept override { return E_NOTIMPL; }
    STDMETHODIMP SetStatusText(LPCOLESTR) noexcept override { return S_OK; }
    STDMETHODIMP EnableModeless(BOOL) noexcept override { return S_OK; }
    STDMETHODIMP TranslateAccelerator(MSG*, WORD) noexcept override { return S_FALSE; }

protected:
    void* FindInterface(REFIID id) noexcept override
    {
        // IOleInPlaceFrame derives from both, so its pointer can stand for either.
        const bool isBase = id == IID_IOleWindow || id == IID_IOleInPlaceUIWindow;
        return ComObject::FindInterface(isBase ? IID_IOleInPlaceFrame : id);
    }

private:
    HWND m_window;
};

} // namespace

void ContainerSite::Embed(const ComPtr<IUnknown>& control)
{
    const auto object = control.Query<IOleObject>();
    // Stored before the calls that can fail below, so that Close can undo an Embed that stopped
    // halfway.
    m_control = object;

    DWORD status = 0;
    object->GetMiscStatus(DVASPECT_CONTENT, &status);
    // A control with this flag wants its site, and with it the ambient properties, before it
    // initialises. The others get the site after InitNew.
    const bool siteFirst = status & OLEMISC_SETCLIENTSITEFIRST;
    if (siteFirst)
        ThrowIfFailed(object->SetClientSite(this));
    // A control that was loaded before refuses this, and is none the worse for it.
    if (const auto persistent = control.TryQuery<IPersistStreamInit>())
        persistent->InitNew();
    if (!siteFirst)
        ThrowIfFailed(object->SetClientSite(this));

    // The control learns its size before it activates. PlaceControl runs once more below, for the
    // window that the activation has made.
    FitControl();
    ThrowIfFailed(DoVerb(OLEIVERB_INPLACEACTIVATE));
    PlaceControl();
}

void ContainerSite::Close() noexcept
{
    // m_control is emptied first, so a Close that the control sets off from within finds nothing
    // to close.
    if (const ComPtr<IOleObject> control = std::exchange(m_control, nullptr))
    {
        control->Close(OLECLOSE_NOSAVE);
        control->SetClientSite(nullptr);
    }
    m_host = nullptr;
}

void ContainerSite::FitControl()
{
    // At 96 pixels per inch, a client area 192 pixels wide gives an extent of 5080. The result of
    // SetExtent is ignored: a control that refuses it is still placed.
    SIZE extent = PixelsToHimetric(SizeOf(ClientRect(m_host)));
    if (const ComPtr<IOleObject> control = m_control)
        control->SetExtent(DVASPECT_CONTENT, &extent);
    PlaceControl();
}

void ContainerSite::FocusControl()
{
    DoVerb(OLEIVERB_UIACTIVATE);
}

HRESULT ContainerSite::DoVerb(LONG verb)
{
    const RECT area = ClientRect(m_host);
    const ComPtr<IOleObject> control = m_control;
    // Without a control, as after Close, the verb fails.
    return control ? control->DoVerb(verb, nullptr, this, 0, m_host, &area) : E_UNEXPECTED;
}

void ContainerSite::PlaceControl()
{
    const RECT area = ClientRect(m_host);
    const auto inPlace = m_control.TryQuery<IOleInPlaceObject>();
    // A control that has no window yet is left alone, which is the usual case when Embed fits it
    // before the activation.
    if (HWND window = nullptr; inPlace && SUCCEEDED(inPlace->GetWindow(&window)) && window)
        inPlace->SetObjectRects(&area, &area);
}

STDMETHODIMP ContainerSite::GetMoniker(DWORD, DWORD, IMoniker** moniker) noexcept
{
    return Refuse(moniker, E_NOTIMPL);
}

STDMETHODIMP ContainerSite::GetContainer(IOleContainer** container) noexcept
{
    return Refuse(container, E_NOINTERFACE);
}

STDMETHODIMP ContainerSite::GetWindow(HWND* window) noexcept
{
    return m_host ? Answer(window, m_host) : Refuse(window, E_FAIL);
}

STDMETHODIMP ContainerSite::GetWindowContext(IOleInPlaceFrame** frame, IOleInPlaceUIWindow** document, RECT* position,
                                             RECT* clip, OLEINPLACEFRAMEINFO* frameInfo) noexcept
{
    if (!frame || !document || !position || !clip || !frameInfo)
        return E_POINTER;

    // A null document tells the control that the frame is also its document window. Position and
    // clip are the same rectangle, so nothing of the control is cut off.
    const HWND topLevel = GetAncestor(m_host, GA_ROOT);
    *frame = nullptr;
    *document = nullptr;
    *position = *clip = ClientRect(m_host);
    *frameInfo = {.cb = frameInfo->cb, .hwndFrame = topLevel};
    // Detach passes the reference to the caller, who must release it. If the creation fails, frame
    // stays null.
    return ComBoundary([&] { *frame = MakeComObject<InPlaceFrame>(topLevel).Detach(); });
}

// The host window decides the size, whatever the control asks for.
STDMETHODIMP ContainerSite::OnPosRectChange(const RECT*) noexcept
{
    return ComBoundary([&] { PlaceControl(); });
}

STDMETHODIMP ContainerSite::GetExtendedControl(IDispatch** control) noexcept
{
    return Refuse(control, E_NOTIMPL);
}

STDMETHODIMP ContainerSite::GetTypeInfoCount(UINT* count) noexcept
{
    return Answer(count, 0);
}

STDMETHODIMP ContainerSite::GetTypeInfo(UINT, LCID, ITypeInfo** info) noexcept
{
    return Refuse(info, DISP_E_BADINDEX);
}

STDMETHODIMP ContainerSite::Invoke(DISPID member, REFIID, LCID, WORD, DISPPARAMS*, VARIANT* result, EXCEPINFO*,
                                   UINT*) noexcept
{
    VARIANT value{};
    switch (member)
    {
    // User mode tells the control that it is running and not being designed.
    case DISPID_AMBIENT_USERMODE:
        value.vt = VT_BOOL;
        value.boolVal = VARIANT_TRUE;
        break;
    case DISPID_AMBIENT_SHOWGRABHANDLES:
    case DISPID_AMBIENT_SHOWHATCHING:
        value.vt = VT_BOOL;
        value.boolVal = VARIANT_FALSE;
        break;
    case DISPID_AMBIENT_BACKCOLOR:
        value.vt = VT_I4;
        value.lVal = GetSysColor(COLOR_BTNFACE);
        break;
    default: return DISP_E_MEMBERNOTFOUND;
    }
    return Answer(result, value);
}

void* ContainerSite::FindInterface(REFIID id) noexcept
{
    // IOleWindow is the base of IOleInPlaceSite and is not among the interfaces listed for
    // ComObject.
    return ComObject::FindInterface(id == IID_IOleWindow ? IID_IOleInPlaceSite : id);
}

} // namespace zelvan
