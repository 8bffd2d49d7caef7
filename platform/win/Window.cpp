#include "platform/win/Window.h"

#include "platform/CallScope.h"
#include "platform/win/ThisModule.h"

#include <map>
#include <unordered_map>

namespace zelvan
{
namespace
{

// Each window whose messages pass through Window::WindowProc. The object is null once it has let go of a window that
// somebody else has subclassed on top of it.
struct Binding
{
    Window* object;
    WNDPROC defaultProc;
};

// The classes that this module registered, by name. They hold its window procedure, so they go when it is unloaded.
class WindowClasses
{
public:
    struct Class
    {
        std::wstring name;
        WNDPROC defaultProc;
    };

    ~WindowClasses()
    {
        for (const auto& [base, registered] : m_classes)
            UnregisterClassW(registered.name.c_str(), ThisModule());
    }

    // The superclass of a system class, or for null the class of plain windows. Null when there is no such class.
    const Class* Get(const wchar_t* baseName, WNDPROC procedure)
    {
        const std::wstring key = baseName ? baseName : L"Window";
        if (const auto known = m_classes.find(key); known != m_classes.end())
            return &known->second;

        WNDCLASSEXW info{.cbSize = sizeof info,
                         .style = CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW,
                         .lpfnWndProc = DefWindowProcW,
                         .hCursor = LoadCursorW(nullptr, IDC_ARROW),
                         .hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1)};
        RegisterCommonControls();
        if (baseName && !GetClassInfoExW(nullptr, baseName, &info))
            return nullptr;

        Class added{L"Zelvan." + key, std::exchange(info.lpfnWndProc, procedure)};
        info.style &= ~CS_GLOBALCLASS;
        info.hInstance = ThisModule();
        info.lpszClassName = added.name.c_str();
        if (!RegisterClassExW(&info))
            return nullptr;
        return &m_classes.emplace(key, std::move(added)).first->second;
    }

private:
    std::map<std::wstring, Class> m_classes;
};

// Built before the ordinary static objects and destroyed after them, since those may own windows.
__attribute__((init_priority(102))) std::unordered_map<HWND, Binding> g_bindings;
__attribute__((init_priority(102))) WindowClasses g_classes;

// The object whose window is being created; the window's first message binds the two.
constinit Binding g_creating{};

HWND SenderOf(HWND parent, const Message& message)
{
    switch (message.id)
    {
    case WM_NOTIFY: return message.Data<NMHDR>().hwndFrom;
    case WM_DRAWITEM: return message.Data<DRAWITEMSTRUCT>().hwndItem;
    case WM_MEASUREITEM: return message.wParam ? GetDlgItem(parent, static_cast<int>(message.wParam)) : nullptr;
    case WM_COMPAREITEM: return message.Data<COMPAREITEMSTRUCT>().hwndItem;
    case WM_DELETEITEM: return message.Data<DELETEITEMSTRUCT>().hwndItem;
    case WM_PARENTNOTIFY:
        return LOWORD(message.wParam) == WM_CREATE || LOWORD(message.wParam) == WM_DESTROY ? message.CommandSource()
                                                                                           : nullptr;
    case WM_COMMAND:
    case WM_VKEYTOITEM:
    case WM_CHARTOITEM:
    case WM_HSCROLL:
    case WM_VSCROLL: return message.CommandSource();
    default:
        return message.id >= WM_CTLCOLORMSGBOX && message.id <= WM_CTLCOLORSTATIC ? message.CommandSource() : nullptr;
    }
}

WNDPROC ReplaceProcedure(HWND window, WNDPROC procedure)
{
    return reinterpret_cast<WNDPROC>(SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(procedure)));
}

} // namespace

Window::~Window()
{
    const HWND owned = m_ownsHwnd ? m_hwnd : nullptr;
    Unsubclass();
    if (owned)
        DestroyWindow(owned);
}

bool Window::CreateHwnd(const WindowArgs& args)
{
    const auto* windowClass = g_classes.Get(args.className, WindowProc);
    if (m_hwnd || !windowClass)
        return false;

    WindowArgs superclassed = args;
    superclassed.className = windowClass->name.c_str();
    m_ownsHwnd = true;
    g_creating = {this, windowClass->defaultProc};
    const HWND window = CreateChild(superclassed);
    g_creating = {};
    return IsWindow(window);
}

bool Window::CreateDialogHwnd(int resourceId, HWND parent)
{
    if (m_hwnd)
        return false;

    RegisterCommonControls();
    m_ownsHwnd = true;
    g_creating = {this, nullptr};
    const HWND window = CreateDialogParamW(ThisModule(), MAKEINTRESOURCEW(resourceId), parent, DialogProc, 0);
    g_creating = {};
    return IsWindow(window);
}

bool Window::Subclass(HWND window)
{
    if (m_hwnd || !IsWindow(window) || FromHwnd(window))
        return false;

    const auto leftOver = g_bindings.find(window);
    Bind(window, leftOver != g_bindings.end() ? leftOver->second.defaultProc : ReplaceProcedure(window, WindowProc));
    m_ownsHwnd = false;
    return true;
}

void Window::Unsubclass()
{
    const auto binding = g_bindings.find(std::exchange(m_hwnd, nullptr));
    if (binding == g_bindings.end())
        return;

    const HWND window = binding->first;
    binding->second.object = nullptr;
    if (GetWindowLongPtrW(window, GWLP_WNDPROC) == reinterpret_cast<LONG_PTR>(WindowProc))
    {
        ReplaceProcedure(window, binding->second.defaultProc);
        g_bindings.erase(binding);
    }
}

void Window::DestroyHwnd()
{
    if (m_hwnd)
        DestroyWindow(m_hwnd);
}

Window* Window::FromHwnd(HWND window)
{
    const auto binding = g_bindings.find(window);
    return binding != g_bindings.end() ? binding->second.object : nullptr;
}

MessageResult Window::OnMessage(const Message&)
{
    return NotHandled;
}

MessageResult Window::OnReflected(const Message&)
{
    return NotHandled;
}

MessageResult Window::ReflectToChild(const Message& message) const
{
    Window* child = FromHwnd(SenderOf(m_hwnd, message));
    return child && child != this ? child->OnReflected(message) : NotHandled;
}

LRESULT Window::CallDefault(const Message& message) const
{
    const auto binding = g_bindings.find(m_hwnd);
    if (binding == g_bindings.end())
        return 0;
    return CallWindowProcW(binding->second.defaultProc, m_hwnd, message.id, message.wParam, message.lParam);
}

void Window::Bind(HWND window, WNDPROC defaultProc)
{
    g_bindings[window] = {this, defaultProc};
    m_hwnd = window;
}

LRESULT CALLBACK Window::WindowProc(HWND window, UINT id, WPARAM wParam, LPARAM lParam) noexcept
{
    LRESULT result = 0;
    CallbackBoundary([&] {
        if (g_creating.defaultProc && !g_bindings.contains(window))
        {
            const Binding creating = std::exchange(g_creating, {});
            creating.object->Bind(window, creating.defaultProc);
        }
        const auto found = g_bindings.find(window);
        if (found == g_bindings.end())
            return;

        // A copy, because the handler may end the object, the window or both.
        const Binding binding = found->second;
        if (id == WM_NCDESTROY)
        {
            g_bindings.erase(found);
            if (binding.object)
                binding.object->m_hwnd = nullptr;
        }
        else if (binding.object)
        {
            const MessageResult handled = binding.object->OnMessage({id, wParam, lParam});
            result = handled.value_or(0);
            if (handled || !(g_bindings.contains(window) || IsWindow(window)))
                return;
        }
        result = CallWindowProcW(binding.defaultProc, window, id, wParam, lParam);
    });
    return result;
}

// Subclasses the dialog at its first message. From then on it is a window like any other, whose handlers answer with
// the message's result and not in the manner of a dialog procedure.
INT_PTR CALLBACK Window::DialogProc(HWND window, UINT id, WPARAM wParam, LPARAM lParam) noexcept
{
    if (!g_creating.object || g_creating.defaultProc || g_bindings.contains(window))
        return FALSE;

    Window* object = std::exchange(g_creating, {}).object;
    IgnoreFailure([&] { object->Bind(window, ReplaceProcedure(window, WindowProc)); });
    return id == WM_INITDIALOG ? WindowProc(window, id, wParam, lParam) : FALSE;
}

} // namespace zelvan
