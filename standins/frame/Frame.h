#pragma once

#include "contracts/ControlInterfaces.h"
#include "platform/activex/ControlHost.h"

#include <functional>

namespace zelvan::standins
{

// The document with which a frame calls one of the DTM's functions.
std::wstring FunctionCall(long functionId);

// Takes the place of an FDT frame: a resizable top-level window around one control, or a child window of the parent
// given. It handles no keys itself.
class Frame : public Window
{
public:
    explicit Frame(DWORD style = WS_OVERLAPPEDWINDOW, HWND parent = nullptr)
        : m_style{style | WS_CLIPCHILDREN}, m_parent{parent}
    {
    }
    ~Frame() override;

    // Creates the control through COM and shows it, at its natural size unless one is given. Fails with a ComError.
    void Open(std::wstring_view progId, std::optional<SIZE> clientSize = {});

    // These two give the control's answer; a failing call is a ComError.
    bool Init(std::wstring_view invokeId, std::wstring_view functionCall, IUnknown* dtm);
    bool PrepareToRelease();

    // Unless the control refuses, destroys the window and releases the control. Answers whether the frame is closed.
    // The DTM's CloseUI may call this, although the control is on the stack then.
    bool Close();
    // Closes from the message loop, as the window's close box does.
    void CloseLater();

    void Resize(SIZE clientSize);

    // Null unless the frame is open.
    ComPtr<IDtmActiveXControl> Control() const { return m_control; }
    HWND ControlWindow() const;

    // Runs when the window is destroyed.
    std::function<void()> onClosed;

protected:
    // Activates the control in a new child window, which closes and releases it when it is destroyed.
    virtual HWND CreateContainer(const ComPtr<IUnknown>& control);
    virtual void Show();

    MessageResult OnMessage(const Message& message) override;

private:
    void OnDestroy();

    DWORD m_style;
    HWND m_parent;
    ControlHost m_host;
    HWND m_container = nullptr;
    ComPtr<IDtmActiveXControl> m_control;
};

} // namespace zelvan::standins
