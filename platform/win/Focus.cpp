#include "platform/win/Focus.h"

#include "platform/win/Handle.h"
#include "platform/win/ThisModule.h"
#include "platform/win/WindowFunctions.h"

#include <algorithm>
#include <vector>

namespace zelvan
{
namespace
{

bool IsUncheckedRadioButton(HWND window)
{
    return (Send(window, WM_GETDLGCODE) & DLGC_RADIOBUTTON) && Send(window, BM_GETCHECK) != BST_CHECKED;
}

// A child window takes no input while a window around it is disabled.
bool TakesInput(HWND window)
{
    for (HWND around = window; around; around = HasStyle(around, WS_CHILD) ? GetAncestor(around, GA_PARENT) : nullptr)
    {
        if (!IsWindowEnabled(around))
            return false;
    }
    return true;
}

// Every memory of the module, and the hook that keeps them. Like the windows, they live on one thread.
std::vector<FocusMemory*> g_memories;
UniqueHook g_focusHook;

} // namespace

bool HoldsFocus(HWND window)
{
    const HWND focus = GetFocus();
    return window && focus && (focus == window || IsChild(window, focus));
}

void MoveFocusWithin(HWND control, HWND target)
{
    if (target && (!GetFocus() || HoldsFocus(control)))
        SetFocus(target);
}

bool CanTakeFocus(HWND window)
{
    return IsWindow(window) && IsWindowVisible(window) && TakesInput(window) && !IsUncheckedRadioButton(window);
}

bool IsEditField(HWND window)
{
    return Send(window, WM_GETDLGCODE) & DLGC_HASSETSEL;
}

// The system goes round the Tab order, and may answer null, or one outside the dialog, when there is nothing to find.
HWND FirstEditField(HWND dialog)
{
    if (!dialog)
        return nullptr;
    const HWND first = GetNextDlgTabItem(dialog, nullptr, FALSE);
    for (HWND candidate = first; candidate && IsChild(dialog, candidate);)
    {
        if (CanTakeFocus(candidate) && IsEditField(candidate))
            return candidate;
        candidate = GetNextDlgTabItem(dialog, candidate, FALSE);
        if (candidate == first)
            break;
    }
    return nullptr;
}

void SetEnabled(HWND window, bool enabled, const FocusSuccessor& successor)
{
    if (enabled || !HoldsFocus(window))
    {
        EnableWindow(window, enabled);
        return;
    }

    const HWND parent = GetParent(window);
    EnableWindow(window, FALSE);
    // The window that lost the focus may have committed its text, and what followed may have placed the focus anew or
    // closed the control.
    if ((GetFocus() && !HoldsFocus(window)) || !IsWindow(parent))
        return;
    HWND next = successor ? successor() : nullptr;
    if (!next || next == window || IsChild(window, next) || !CanTakeFocus(next))
        next = FirstEditField(parent);
    if (next)
        SetFocus(next);
    else if (IsWindowEnabled(parent))
        SetFocus(parent);
}

void SetEnabled(HWND window, bool enabled, HWND successor)
{
    SetEnabled(window, enabled, [successor] { return successor; });
}

void FocusMemory::Follow(HWND window)
{
    m_window = window;
    m_last = nullptr;
    const auto self = std::ranges::find(g_memories, this);
    if (window && self == g_memories.end())
    {
        g_memories.push_back(this);
        if (!g_focusHook)
            g_focusHook.reset(SetWindowsHookExW(WH_CBT, OnFocusEvent, ThisModule(), GetCurrentThreadId()));
    }
    else if (!window && self != g_memories.end())
    {
        g_memories.erase(self);
        if (g_memories.empty())
            g_focusHook.reset();
    }
}

HWND FocusMemory::Remembered() const
{
    return m_window && IsChild(m_window, m_last) && CanTakeFocus(m_last) ? m_last : nullptr;
}

// Runs before the change. The system destroys the children of a window without a word of its own. It calls nothing
// that could reach our windows or the DTM, so it needs no CallScope.
LRESULT CALLBACK FocusMemory::OnFocusEvent(int code, WPARAM wParam, LPARAM lParam) noexcept
{
    const auto window = reinterpret_cast<HWND>(wParam);
    for (FocusMemory* memory : g_memories)
    {
        if (code == HCBT_SETFOCUS && window && IsChild(memory->m_window, window))
            memory->m_last = window;
        else if (code == HCBT_DESTROYWND && (window == memory->m_last || IsChild(window, memory->m_last)))
            memory->m_last = nullptr;
        if (code == HCBT_DESTROYWND && (window == memory->m_window || IsChild(window, memory->m_window)))
            memory->m_window = nullptr;
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

} // namespace zelvan
