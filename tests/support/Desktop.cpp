#include "tests/support/Desktop.h"

#include "platform/win/Handle.h"

void PrintTo(const POINT& point, std::ostream* out)
{
    *out << '(' << point.x << ", " << point.y << ')';
}

void PrintTo(const SIZE& size, std::ostream* out)
{
    *out << size.cx << " x " << size.cy;
}

void PrintTo(const RECT& rect, std::ostream* out)
{
    *out << zelvan::Width(rect) << " x " << zelvan::Height(rect) << " at (" << rect.left << ", " << rect.top << ')';
}

namespace zelvan::test
{
namespace
{

bool IsOfClass(HWND window, std::wstring_view className)
{
    wchar_t actual[256] = {};
    GetClassNameW(window, actual, std::size(actual));
    const std::wstring expected{className};
    return lstrcmpiW(actual, expected.c_str()) == 0 || lstrcmpiW(actual, (L"Zelvan." + expected).c_str()) == 0;
}

} // namespace

TopWindow::TopWindow(SIZE clientSize)
{
    CreateHwnd({.style = WS_POPUP | WS_CLIPCHILDREN,
                .exStyle = WS_EX_CONTROLPARENT,
                .bounds = RectAt(40, 30, clientSize.cx, clientSize.cy)});
    ShowActive(Hwnd());
}

void ShowActive(HWND popup)
{
    // Wine hands a window that is shown active to the window manager, and waits two seconds for it when the window
    // goes. The tests' display has none. Emulated 32-bit Wine has to wait: without a managed window it dies of an
    // X error.
    ShowWindow(popup, sizeof(void*) == 8 ? SW_SHOWNOACTIVATE : SW_SHOW);
    SetForegroundWindow(popup);
    PumpMessages();
}

void PumpMessages()
{
    for (MSG message; PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE);)
    {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

bool PumpUntil(const std::function<bool()>& condition)
{
    constexpr DWORD TimeLimit = 30'000;
    const DWORD start = GetTickCount();
    for (PumpMessages(); !condition(); PumpMessages())
    {
        if (GetTickCount() - start > TimeLimit)
            return false;
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    }
    return true;
}

void PumpUntilQuiet()
{
    constexpr DWORD Moment = 100;
    constexpr DWORD TimeLimit = 30'000;
    for (const DWORD start = GetTickCount(); GetTickCount() - start < TimeLimit;)
    {
        PumpMessages();
        if (MsgWaitForMultipleObjects(0, nullptr, FALSE, Moment, QS_ALLINPUT) == WAIT_TIMEOUT)
            return;
    }
}

void PressKey(BYTE virtualKey, BYTE modifier)
{
    if (modifier)
        keybd_event(modifier, 0, 0, 0);
    keybd_event(virtualKey, 0, 0, 0);
    keybd_event(virtualKey, 0, KEYEVENTF_KEYUP, 0);
    if (modifier)
        keybd_event(modifier, 0, KEYEVENTF_KEYUP, 0);
    PumpMessages();
}

void TypeText(std::wstring_view text)
{
    for (const wchar_t character : text)
        PostMessageW(GetFocus(), WM_CHAR, character, 1);
    PumpMessages();
}

namespace
{

HHOOK g_messageBoxHook = nullptr;
int g_messageBoxButton = 0;

// The box runs a message loop of its own, so the button's command comes through the queue.
LRESULT CALLBACK PressOnActivation(int code, WPARAM wParam, LPARAM lParam)
{
    const HHOOK hook = g_messageBoxHook;
    if (code == HCBT_ACTIVATE && IsOfClass(reinterpret_cast<HWND>(wParam), L"#32770"))
    {
        PostMessageW(reinterpret_cast<HWND>(wParam), WM_COMMAND, g_messageBoxButton, 0);
        UnhookWindowsHookEx(std::exchange(g_messageBoxHook, nullptr));
    }
    return CallNextHookEx(hook, code, wParam, lParam);
}

} // namespace

int AnswerMessageBox(HWND owner, int button)
{
    g_messageBoxButton = button;
    g_messageBoxHook = SetWindowsHookExW(WH_CBT, PressOnActivation, nullptr, GetCurrentThreadId());
    const int answer = MessageBoxW(owner, L"Discard the changes?", L"Question", MB_YESNO | MB_ICONQUESTION);
    if (const HHOOK hook = std::exchange(g_messageBoxHook, nullptr))
        UnhookWindowsHookEx(hook);
    return answer;
}

void ReplaceText(HWND edit, std::wstring_view text)
{
    SetFocus(edit);
    Send(edit, EM_SETSEL, 0, -1);
    TypeText(text.empty() ? L"\b" : text);
}

void Click(HWND button)
{
    if (IsWindowEnabled(button))
        Send(button, BM_CLICK);
    PumpMessages();
}

std::vector<HWND> FindWindows(HWND parent, std::wstring_view className)
{
    std::vector<HWND> found;
    for (HWND child = GetWindow(parent, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
    {
        if (className.empty() || IsOfClass(child, className))
            found.push_back(child);
        const std::vector<HWND> below = FindWindows(child, className);
        found.insert(found.end(), below.begin(), below.end());
    }
    return found;
}

HWND FindText(HWND parent, std::wstring_view text)
{
    for (const HWND window : FindWindows(parent))
    {
        if (IsWindowVisible(window) && GetText(window) == text)
            return window;
    }
    return nullptr;
}

COLORREF PixelAt(HWND window, POINT point)
{
    PumpMessages();
    return GetPixel(WindowDC{window}, point.x, point.y);
}

BITMAPINFO TopDownPictureFormat(int width, int height)
{
    return {.bmiHeader = {.biSize = sizeof(BITMAPINFOHEADER),
                          .biWidth = width,
                          .biHeight = -height,
                          .biPlanes = 1,
                          .biBitCount = 32,
                          .biCompression = BI_RGB}};
}

std::vector<COLORREF> DrawnPicture(HWND window)
{
    const RECT client = ClientRect(window);
    const int width = Width(client);
    const int height = Height(client);
    // Without DCX_CLIPCHILDREN, so that what the children have drawn is read too.
    const HDC drawn = GetDCEx(window, nullptr, DCX_CACHE);
    const BITMAPINFO format = TopDownPictureFormat(width, height);
    void* bits = nullptr;
    const UniqueBitmap bitmap{CreateDIBSection(drawn, &format, DIB_RGB_COLORS, &bits, nullptr, 0)};
    const UniqueMemoryDC copy{CreateCompatibleDC(drawn)};
    {
        const SelectedObject selected{copy.get(), bitmap.get()};
        BitBlt(copy.get(), 0, 0, width, height, drawn, 0, 0, SRCCOPY);
    }
    ReleaseDC(window, drawn);
    const auto* const pixels = static_cast<const COLORREF*>(bits);
    return {pixels, pixels + static_cast<size_t>(width) * height};
}

} // namespace zelvan::test
