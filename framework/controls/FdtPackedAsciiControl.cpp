#include "framework/controls/FdtPackedAsciiControl.h"

#include <algorithm>

namespace zelvan
{
namespace
{

constexpr MessageResult Swallowed = 0;

bool IsAllowed(wchar_t character)
{
    return character == L'\b' || (character >= L' ' && character <= L'_') || (character >= L'a' && character <= L'z');
}

// The clipboard is open.
bool IsClipboardTextAllowed()
{
    const HANDLE memory = GetClipboardData(CF_UNICODETEXT);
    const auto* units = static_cast<const wchar_t*>(memory ? GlobalLock(memory) : nullptr);
    if (!units)
        return true;

    // Another program wrote it, perhaps without a terminator.
    const std::wstring_view block{units, GlobalSize(memory) / sizeof(wchar_t)};
    const bool allowed = std::ranges::all_of(block.substr(0, block.find(L'\0')), IsAllowed);
    GlobalUnlock(memory);
    return allowed;
}

} // namespace

void CFdtPackedAsciiControl::CreateWindows()
{
    CFdtTextControl::CreateWindows();
    AddStyle(Hwnd(), ES_UPPERCASE);
}

void CFdtPackedAsciiControl::AttachWindows(HWND label, HWND icon, HWND edit, HWND unit)
{
    CFdtTextControl::AttachWindows(label, icon, edit, unit);
    AddStyle(Hwnd(), ES_UPPERCASE);
}

MessageResult CFdtPackedAsciiControl::OnMessage(const Message& message)
{
    switch (message.id)
    {
    case WM_CHAR: return OnChar(static_cast<wchar_t>(message.wParam));
    case WM_PASTE: return OnPaste();
    default: return CFdtTextControl::OnMessage(message);
    }
}

MessageResult CFdtPackedAsciiControl::OnChar(wchar_t character)
{
    return IsAllowed(character) ? NotHandled : Swallowed;
}

MessageResult CFdtPackedAsciiControl::OnPaste() const
{
    if (!IsClipboardFormatAvailable(CF_UNICODETEXT) || !OpenClipboard(Hwnd()))
        return Swallowed;
    const bool allowed = IsClipboardTextAllowed();
    CloseClipboard();
    return allowed ? NotHandled : Swallowed;
}

} // namespace zelvan
