#pragma once

#include "contracts/LedInterface.h"
#include "platform/activex/ControlHost.h"
#include "platform/win/Focus.h"

#include <cstdint>

namespace zelvan
{

// One row of an LED control: the outside ActiveX control that draws a round LED, and a label to its right.
class CLedIndicator
{
public:
    static constexpr int LedSize = 20;
    static constexpr COLORREF Green = RGB(0, 255, 0);

    // Green and unlit. A ComError where the outside control is not registered or fails; no window is left then.
    CLedIndicator(HWND parent, std::uint32_t value);
    ~CLedIndicator() { DestroyWindows(); }

    void DestroyWindows();
    void MoveTo(int x, int y);
    void SetLabel(std::wstring_view text, int width);
    void Enable(bool enable, const FocusSuccessor& successor);
    // Both tell the outside control only of a change, which it would draw again.
    void SetColor(COLORREF color);
    void SetLit(bool lit);
    int GetWidth() const { return LabelOffset + m_labelWidth; }

    // The bits that light this LED.
    std::uint32_t GetValue() const { return m_value; }
    HWND GetLabelWindow() const { return m_labelWindow.get(); }
    HWND GetLedWindow() const { return GetWindow(m_hostWindow.Hwnd(), GW_CHILD); }
    // What is put through it directly is not known to SetColor and SetLit.
    ComPtr<IRoundLed> GetLed() const { return m_led; }

private:
    static constexpr int LabelOffset = 25;

    const std::uint32_t m_value;
    int m_labelWidth = 60;
    ControlHost m_hostWindow;
    UniqueWindow m_labelWindow;
    ComPtr<IRoundLed> m_led;
    COLORREF m_color = Green;
    bool m_lit = false;
};

} // namespace zelvan
