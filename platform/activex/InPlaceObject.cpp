/*
 * Carries a control through its two stages, active in place with a window, and UI active as the
 * container's active object. m_inPlaceSite is set during the first stage and m_isUIActive during
 * the second. Activation goes up in that order and InPlaceDeactivate comes down in reverse. The
 * site may call back at each step, so state is changed before the site is called and checked again
 * afterwards.
 */
#include "platform/activex/InPlaceObject.h"

#include "platform/com/OutParameter.h"

namespace zelvan
{
namespace
{

// Asks the site for its frame, document and rectangles and releases the two interfaces when it
// goes out of scope. Check result before using the rectangles.
struct WindowContext
{
    explicit WindowContext(const ComPtr<IOleInPlaceSite>& site)
    {
        OLEINPLACEFRAMEINFO frameInfo{.cb = sizeof frameInfo};
        result = site->GetWindowContext(frame.Put(), document.Put(), &position, &clip, &frameInfo);
    }

    HRESULT result;
    ComPtr<IOleInPlaceFrame> frame;
    ComPtr<IOleInPlaceUIWindow> document;
    RECT position{};
    RECT clip{};
};

// The keys that a container's dialog handling would take away from the focused field.
bool IsEditingKey(WPARAM key)
{
    // The range runs over the adjoining codes for Page Up, Page Down, End, Home and the four
    // arrows.
    return key == VK_RETURN || (key >= VK_PRIOR && key <= VK_DOWN);
}

DWORD PressedModifiers()
{
    constexpr DWORD shift = 1, control = 2, alt = 4;
    // GetKeyState is negative while the key is down. Shift and Ctrl together give 1 | 2 = 3.
    const auto pressed = [](int key, DWORD flag) { return GetKeyState(key) < 0 ? flag : 0; };
    return pressed(VK_SHIFT, shift) | pressed(VK_CONTROL, control) | pressed(VK_MENU, alt);
}

} // namespace

void* InPlaceObject::InterfaceFor(REFIID id) noexcept
{
    // These three form one line of inheritance, so the most derived pointer serves them all.
    if (id == IID_IOleInPlaceObjectWindowless || id == IID_IOleInPlaceObject || id == IID_IOleWindow)
        return static_cast<IOleInPlaceObjectWindowless*>(this);
    return id == IID_IOleInPlaceActiveObject ? static_cast<IOleInPlaceActiveObject*>(this) : nullptr;
}

HRESULT InPlaceObject::ActivateInPlace(const ComPtr<IOleInPlaceSite>& site)
{
    if (!m_inPlaceSite)
    {
        if (!site || site->CanInPlaceActivate() != S_OK)
            return E_FAIL;
        // Set before the site is told, so that calls it makes back already find the control
        // active; taken back if the site refuses.
        m_inPlaceSite = site;
        if (const HRESULT result = site->OnInPlaceActivate(); FAILED(result))
        {
            m_inPlaceSite.Reset();
            return result;
        }
    }

    HWND parent = nullptr;
    site->GetWindow(&parent);
    const WindowContext context{site};
    // The site may have deactivated the control during the calls above, hence the second look at
    // m_inPlaceSite. An existing window is kept, so activating again only places and shows it.
    if (!m_inPlaceSite || !parent || FAILED(context.result) || !(Hwnd() || CreateControlWindow(parent)))
    {
        // Also tells the site that the activation it had agreed to is over.
        InPlaceDeactivate();
        return E_FAIL;
    }
    SetObjectRects(&context.position, &context.clip);
    // Shows the window without activating it; the focus is left to TakeFocus.
    ShowWindow(Hwnd(), SW_SHOWNA);
    return S_OK;
}

HRESULT InPlaceObject::ActivateUI()
{
    const ComPtr<IOleInPlaceSite> site = m_inPlaceSite;
    if (!site)
        return E_UNEXPECTED;
    // Set before OnUIActivate: if the site moves the focus into the control there, WM_SETFOCUS
    // comes back here and must end at once.
    if (std::exchange(m_isUIActive, true))
        return S_OK;

    if (const HRESULT result = site->OnUIActivate(); FAILED(result))
    {
        m_isUIActive = false;
        return result;
    }
    // The site may have ended the UI activation during its call, and then the control must not be
    // announced.
    if (m_isUIActive)
        AnnounceActiveObject(site, this);
    return S_OK;
}

void InPlaceObject::TakeFocus()
{
    // A child that already has the focus keeps it.
    if (Hwnd() && !Contains(GetFocus()))
        SetFocus(Hwnd());
}

STDMETHODIMP InPlaceObject::GetWindow(HWND* window) noexcept
{
    return Hwnd() ? Answer(window, Hwnd()) : Refuse(window, E_FAIL);
}

STDMETHODIMP InPlaceObject::InPlaceDeactivate() noexcept
{
    return ComBoundary([&] {
        // Comes first, because UIDeactivate needs the site that the next line takes away.
        UIDeactivate();
        const ComPtr<IOleInPlaceSite> site = std::exchange(m_inPlaceSite, nullptr);
        if (!site)
            return;
        // The window is gone before the site hears of it. Focus messages sent meanwhile are not
        // reported, as m_inPlaceSite is already null.
        DestroyHwnd();
        site->OnInPlaceDeactivate();
    });
}

STDMETHODIMP InPlaceObject::UIDeactivate() noexcept
{
    return ComBoundary([&] {
        const ComPtr<IOleInPlaceSite> site = m_inPlaceSite;
        // The flag is cleared even without a site, and a second call ends here.
        if (!std::exchange(m_isUIActive, false) || !site)
            return;
        AnnounceActiveObject(site, nullptr);
        site->OnUIDeactivate(FALSE);
    });
}

STDMETHODIMP InPlaceObject::SetObjectRects(const RECT* position, const RECT* clip) noexcept
{
    if (!position || !clip)
        return E_POINTER;
    if (!Hwnd())
        return S_OK;

    return ComBoundary([&] {
        RECT visible{};
        IntersectRect(&visible, position, clip);
        const bool isClipped = !EqualRect(&visible, position);
        // A window region counts from the window's own corner. With position (10,10,110,60) and
        // clip (0,0,80,60), the visible part (10,10,80,60) becomes (0,0,70,50).
        OffsetRect(&visible, -position->left, -position->top);
        // The system owns the region afterwards, so it is not deleted here. Null removes an
        // earlier region when nothing is clipped any more.
        SetWindowRgn(Hwnd(), isClipped ? CreateRectRgnIndirect(&visible) : nullptr, TRUE);
        SetBounds(Hwnd(), *position);
    });
}

STDMETHODIMP InPlaceObject::OnWindowMessage(UINT, WPARAM, LPARAM, LRESULT* result) noexcept
{
    return Refuse(result, S_FALSE);
}

STDMETHODIMP InPlaceObject::GetDropTarget(IDropTarget** target) noexcept
{
    return Refuse(target, E_NOTIMPL);
}

STDMETHODIMP InPlaceObject::TranslateAccelerator(MSG* message) noexcept
{
    if (!message)
        return E_POINTER;

    return ComBoundary([&] {
        // Only keys for child windows are handled here; the rest go to the site below.
        if (message->message == WM_KEYDOWN && IsChild(Hwnd(), message->hwnd))
        {
            // Tab moves between the fields as in a dialog. Ctrl+Tab is left out, so that the
            // container can have it.
            if (message->wParam == VK_TAB && GetKeyState(VK_CONTROL) >= 0 && IsDialogMessageW(Hwnd(), message))
                return S_OK;
            if (IsEditingKey(message->wParam))
            {
                // Delivered here and reported as used, so that the container does not process the
                // key a second time.
                TranslateMessage(message);
                DispatchMessageW(message);
                return S_OK;
            }
        }
        const auto site = m_inPlaceSite.TryQuery<IOleControlSite>();
        return site && site->TranslateAccelerator(message, PressedModifiers()) == S_OK ? S_OK : S_FALSE;
    });
}

MessageResult InPlaceObject::OnMessage(const Message& message)
{
    switch (message.id)
    {
    case WM_MOUSEACTIVATE: ActivateUI(); break;
    case WM_SETFOCUS:
        ActivateUI();
        ReportFocus(true);
        break;
    case WM_KILLFOCUS:
        // wParam is the window that gets the focus. A move to one of the control's own children is
        // no loss.
        if (!Contains(reinterpret_cast<HWND>(message.wParam)))
            ReportFocus(false);
        break;
    }
    // Returned for the handled messages too, so that their normal processing goes on.
    return NotHandled;
}

void InPlaceObject::AnnounceActiveObject(const ComPtr<IOleInPlaceSite>& site, IOleInPlaceActiveObject* object)
{
    // Fetched anew each time, so no reference to the container's windows is held between calls.
    // Either may be null and is then skipped.
    const WindowContext context{site};
    for (const ComPtr<IOleInPlaceUIWindow>& window : {ComPtr<IOleInPlaceUIWindow>{context.frame}, context.document})
    {
        if (!window)
            continue;
        window->SetActiveObject(object, nullptr);
        // The control has no tools of its own, so the container keeps its.
        if (object)
            window->SetBorderSpace(nullptr);
    }
}

void InPlaceObject::ReportFocus(bool hasFocus)
{
    if (const auto site = m_inPlaceSite.TryQuery<IOleControlSite>())
        site->OnFocus(hasFocus);
}

bool InPlaceObject::Contains(HWND window) const
{
    return window == Hwnd() || IsChild(Hwnd(), window);
}

} // namespace zelvan
