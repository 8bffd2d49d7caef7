/*
 * Ties one control to the life of a window through a ContainerSite, which is replaced with each
 * new control. Size, focus and destruction of the window are passed on to that site.
 */
#include "platform/activex/ControlHost.h"

#include "platform/com/CreateObject.h"

namespace zelvan
{

ControlHost::~ControlHost()
{
    CloseControl();
}

void ControlHost::CreateControl(std::wstring_view progId)
{
    // The old control goes before the new one is created, so a failed creation leaves the window
    // empty.
    CloseControl();
    AttachControl(CreateObject(progId));
}

void ControlHost::AttachControl(const ComPtr<IUnknown>& control)
{
    CloseControl();
    const auto site = MakeComObject<ContainerSite>(Hwnd());
    m_site = site;
    try
    {
        site->Embed(control);
    }
    catch (...)
    {
        site->Close();
        throw;
    }
}

void ControlHost::CloseControl() noexcept
{
    // m_site is emptied first, so a nested call does nothing, while the local reference keeps the
    // site until Close returns.
    if (const ComPtr<ContainerSite> site = std::exchange(m_site, nullptr))
        site->Close();
}

ComPtr<IUnknown> ControlHost::Control() const
{
    return m_site ? m_site->Control() : nullptr;
}

MessageResult ControlHost::OnMessage(const Message& message)
{
    if (!m_site)
        return NotHandled;

    switch (message.id)
    {
    case WM_SIZE: m_site->FitControl(); return 0;
    case WM_SETFOCUS: m_site->FocusControl(); return 0;
    // The child windows still exist at WM_DESTROY, so the control can take down its own in order.
    case WM_DESTROY: CloseControl(); return 0;
    default: return NotHandled;
    }
}

} // namespace zelvan
