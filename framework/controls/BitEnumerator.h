#pragma once

#include <windows.h>

#include <cstdint>
#include <string>
#include <string_view>

namespace zelvan
{

// One bit, or one group of bits, of a 32-bit field.
class CBitEnumerator
{
public:
    CBitEnumerator(std::wstring_view label, std::wstring_view tooltip, std::uint32_t mask)
        : m_label{label}, m_tooltip{tooltip}, m_mask{mask}
    {
    }
    // The window is an existing check box for the control to take over.
    CBitEnumerator(std::wstring_view label, std::uint32_t mask, HWND attachWindow = nullptr)
        : m_label{label}, m_mask{mask}, m_attachWindow{attachWindow}
    {
    }
    CBitEnumerator(std::uint32_t mask, HWND attachWindow) : m_mask{mask}, m_attachWindow{attachWindow} {}

    const std::wstring& GetLabel() const { return m_label; }
    const std::wstring& GetTooltip() const { return m_tooltip; }
    std::uint32_t GetMask() const { return m_mask; }
    HWND GetAttachWindow() const { return m_attachWindow; }

private:
    std::wstring m_label;
    std::wstring m_tooltip;
    std::uint32_t m_mask;
    HWND m_attachWindow = nullptr;
};

} // namespace zelvan
