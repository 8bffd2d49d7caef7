#pragma once

#include <windows.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace zelvan
{

class CBitEnumeratedCheckBox;

// One bit, or one group of bits, of a 32-bit field. A copy has no check box; a move takes it along.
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

    // Takes the box over; the one held before goes, and its window with it.
    void SetCheckBox(std::shared_ptr<CBitEnumeratedCheckBox> checkBox) { m_checkBox.box = std::move(checkBox); }
    CBitEnumeratedCheckBox* GetCheckBox() const { return m_checkBox.box.get(); }

private:
    // A shared_ptr brings its own deleter, so that code which only copies enumerators needs no window class.
    struct OwnedCheckBox
    {
        OwnedCheckBox() = default;
        OwnedCheckBox(const OwnedCheckBox&) {}
        OwnedCheckBox& operator=(const OwnedCheckBox& other)
        {
            if (this != &other)
                box.reset();
            return *this;
        }
        // Without throwing, so that a vector that grows moves its enumerators instead of copying them.
        OwnedCheckBox(OwnedCheckBox&&) noexcept = default;
        OwnedCheckBox& operator=(OwnedCheckBox&&) noexcept = default;

        std::shared_ptr<CBitEnumeratedCheckBox> box;
    };

    std::wstring m_label;
    std::wstring m_tooltip;
    std::uint32_t m_mask;
    HWND m_attachWindow = nullptr;
    OwnedCheckBox m_checkBox;
};

} // namespace zelvan
