#pragma once

#include "platform/win/Message.h"
#include "platform/win/WindowFunctions.h"

namespace zelvan
{

// An object that handles the messages of one window: a plain window, a superclassed control, a dialog, or an existing
// window that it subclasses.
//
// No exception leaves a handler: the message then counts as answered with 0. The object may be deleted inside one of
// its own handlers; this class does not touch it afterwards. An owner that cannot tell whether a handler is running
// and still needs the object calls DestroyHwnd and hands the object to DestroyLater.
class Window
{
public:
    Window() = default;
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    // Destroys a window that this object created, and lets go of one that it subclassed. No handler runs any more.
    virtual ~Window();

    // Null before the window is created and after it is destroyed.
    HWND Hwnd() const { return m_hwnd; }

    // These three answer whether the object has its window afterwards.
    bool CreateHwnd(const WindowArgs& args);
    bool CreateDialogHwnd(int resourceId, HWND parent);
    bool Subclass(HWND window);

    void Unsubclass();
    void DestroyHwnd();

    // The object of this module that handles the window, or null.
    static Window* FromHwnd(HWND window);

protected:
    virtual MessageResult OnMessage(const Message& message);

    // A notification that this window sent to its parent, and that the parent handed back with ReflectToChild.
    virtual MessageResult OnReflected(const Message& message);

    // Hands a command, a notification, or a drawing, scrolling or colour request back to the child it came from.
    MessageResult ReflectToChild(const Message& message) const;

    // The default handling, for a handler that needs it to run first.
    LRESULT CallDefault(const Message& message) const;

private:
    static LRESULT CALLBACK WindowProc(HWND window, UINT id, WPARAM wParam, LPARAM lParam) noexcept;
    static INT_PTR CALLBACK DialogProc(HWND window, UINT id, WPARAM wParam, LPARAM lParam) noexcept;

    void Bind(HWND window, WNDPROC defaultProc);

    HWND m_hwnd = nullptr;
    bool m_ownsHwnd = false;
};

} // namespace zelvan
