/*
 * Hosts an ActiveX control in a window of its own. Open creates the control, the window and,
 * inside it, a container child that fills the client area; it has to come before Init and
 * PrepareToRelease, which use the control directly. Close asks the control first, and the
 * destruction of the window then releases it.
 */
#include "standins/frame/Frame.h"

#include "platform/activex/Himetric.h"
#include "platform/com/Bstr.h"
#include "platform/com/CreateObject.h"

namespace zelvan::standins
{
namespace
{

// The control reports its extent in HIMETRIC, 2540 units to an inch, hence the conversion.
SIZE NaturalSize(const ComPtr<IUnknown>& control)
{
    SIZE extent{};
    ThrowIfFailed(control.Query<IOleObject>()->GetExtent(DVASPECT_CONTENT, &extent));
    return HimetricToPixels(extent);
}

} // namespace

std::wstring FunctionCall(long functionId)
{
    return L"<FDT xmlns='x-schema:DTMFunctionCallSchema.xml' xmlns:func='x-schema:DTMFunctionsSchema.xml'>"
           L"<FDTFunctionCall func:functionId='" +
           std::to_wstring(functionId) + L"'/></FDT>";
}

Frame::~Frame()
{
    // Cleared first, so that destroying the window here does not call back into an owner that may
    // be going away itself.
    onClosed = nullptr;
    DestroyHwnd();
}

void Frame::Open(std::wstring_view progId, std::optional<SIZE> clientSize)
{
    const ComPtr<IUnknown> control = CreateObject(progId);
    m_control = control.Query<IDtmActiveXControl>();
    if (!CreateHwnd({.parent = m_parent, .style = m_style, .text = progId}))
        throw ComError{E_FAIL};

    // Done before the container is created, which takes its bounds from the client area.
    Resize(clientSize.value_or(NaturalSize(control)));
    m_container = CreateContainer(control);
    Show();
}

void Frame::Show()
{
    ShowWindow(Hwnd(), SW_SHOW);
    SetForegroundWindow(Hwnd());
}

HWND Frame::CreateContainer(const ComPtr<IUnknown>& control)
{
    m_host.CreateHwnd({.parent = Hwnd(),
                       .style = WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN,
                       .exStyle = WS_EX_CONTROLPARENT,
                       .bounds = ClientRect(Hwnd())});
    m_host.AttachControl(control);
    return m_host.Hwnd();
}

bool Frame::Init(std::wstring_view invokeId, std::wstring_view functionCall, IUnknown* dtm)
{
    VARIANT_BOOL result = VARIANT_FALSE;
    ThrowIfFailed(m_control->Init(Bstr{invokeId}.Get(), Bstr{functionCall}.Get(), dtm, &result));
    return result == VARIANT_TRUE;
}

bool Frame::PrepareToRelease()
{
    VARIANT_BOOL result = VARIANT_FALSE;
    ThrowIfFailed(m_control->PrepareToRelease(&result));
    return result == VARIANT_TRUE;
}

// False means that the control refused, and the window stays open. Without a control there is
// nobody to ask.
bool Frame::Close()
{
    if (m_control && !PrepareToRelease())
        return false;
    DestroyHwnd();
    return true;
}

// Posted, so the caller, possibly the control itself, returns before the window goes away.
void Frame::CloseLater()
{
    if (Hwnd())
        PostMessageW(Hwnd(), WM_CLOSE, 0, 0);
}

void Frame::Resize(SIZE clientSize)
{
    RECT bounds = RectAt(0, 0, clientSize.cx, clientSize.cy);
    AdjustWindowRect(&bounds, m_style, FALSE);
    SetWindowPos(Hwnd(), nullptr, 0, 0, Width(bounds), Height(bounds), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

HWND Frame::ControlWindow() const
{
    HWND window = nullptr;
    if (m_control)
        m_control.Query<IOleWindow>()->GetWindow(&window);
    return window;
}

MessageResult Frame::OnMessage(const Message& message)
{
    switch (message.id)
    {
    case WM_SIZE: SetBounds(m_container, ClientRect(Hwnd())); return 0;
    case WM_SETFOCUS:
        if (m_container)
            SetFocus(m_container);
        return 0;
    // Handled even when Close refuses, since the default handling of WM_CLOSE would destroy the
    // window regardless.
    case WM_CLOSE: Close(); return 0;
    case WM_DESTROY: OnDestroy(); return 0;
    default: return NotHandled;
    }
}

void Frame::OnDestroy()
{
    // The member is null before the child window goes, so messages arriving meanwhile do not reach
    // a dying container. onClosed comes last and finds the control released.
    DestroyWindow(std::exchange(m_container, nullptr));
    m_control.Reset();
    if (onClosed)
        onClosed();
}

} // namespace zelvan::standins
