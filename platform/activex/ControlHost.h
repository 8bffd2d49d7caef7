#pragma once

#include "platform/activex/ContainerSite.h"
#include "platform/win/Window.h"

namespace zelvan
{

// A window that one ActiveX control fills. Create the window with CreateHwnd, then give it its control; the control is
// closed and released with the window.
class ControlHost : public Window
{
public:
    ~ControlHost() override;

    // Both replace the present control. After a ComError (the class is not registered, say) the window stays empty.
    void CreateControl(std::wstring_view progId);
    void AttachControl(const ComPtr<IUnknown>& control);

    // May be called from inside a call that the control makes.
    void CloseControl() noexcept;

    // Null while the window is empty.
    ComPtr<IUnknown> Control() const;

protected:
    MessageResult OnMessage(const Message& message) override;

private:
    ComPtr<ContainerSite> m_site;
};

} // namespace zelvan
