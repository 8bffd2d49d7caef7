// Takes the place of the outside ActiveX control that draws one round LED.
#include "platform/activex/ActiveXControl.h"
#include "platform/com/ComModule.h"
#include "platform/com/Dispatch.h"
#include "standins/led/Led.h"
#include "standins/led/LedPicture.h"

#include <olectl.h>

namespace zelvan::standins
{
namespace
{

// Both setters store their value and then call Repaint; WM_PAINT draws through DrawContent, so
// every picture comes from the same two fields.
class LedControl : public ActiveXControl<Dispatch<IRoundLed>>
{
public:
    LedControl() : ActiveXControl{{__uuidof(RoundLed), __uuidof(IRoundLed), {20, 20}}} {}

    STDMETHODIMP put_Lit(VARIANT_BOOL lit) noexcept override
    {
        // Compares with VARIANT_FALSE, so a caller that passes 1 instead of VARIANT_TRUE (-1)
        // lights the LED too.
        m_isLit = lit != VARIANT_FALSE;
        return Repaint();
    }

    STDMETHODIMP put_Color(OLE_COLOR color) noexcept override
    {
        // Resolves a system colour index to the RGB value of this moment; a later change of the
        // system colours shows only once the property is set again.
        const HRESULT result = OleTranslateColor(color, nullptr, &m_color);
        return FAILED(result) ? result : Repaint();
    }

    // Accepts the value without keeping it, so a caller that sets it goes on undisturbed.
    STDMETHODIMP put_StartOption(VARIANT_BOOL) noexcept override { return S_OK; }

    STDMETHODIMP Reserved1() noexcept override { return E_NOTIMPL; }
    STDMETHODIMP Reserved2() noexcept override { return E_NOTIMPL; }
    STDMETHODIMP Reserved3() noexcept override { return E_NOTIMPL; }
    STDMETHODIMP Reserved5() noexcept override { return E_NOTIMPL; }
    STDMETHODIMP Reserved7() noexcept override { return E_NOTIMPL; }
    STDMETHODIMP Reserved8() noexcept override { return E_NOTIMPL; }
    STDMETHODIMP Reserved9() noexcept override { return E_NOTIMPL; }
    STDMETHODIMP Reserved10() noexcept override { return E_NOTIMPL; }
    STDMETHODIMP Reserved11() noexcept override { return E_NOTIMPL; }
    STDMETHODIMP Reserved12() noexcept override { return E_NOTIMPL; }
    STDMETHODIMP Reserved13() noexcept override { return E_NOTIMPL; }
    STDMETHODIMP Reserved14() noexcept override { return E_NOTIMPL; }
    STDMETHODIMP Reserved15() noexcept override { return E_NOTIMPL; }
    STDMETHODIMP Reserved16() noexcept override { return E_NOTIMPL; }
    STDMETHODIMP Reserved17() noexcept override { return E_NOTIMPL; }
    STDMETHODIMP Reserved18() noexcept override { return E_NOTIMPL; }
    STDMETHODIMP Reserved19() noexcept override { return E_NOTIMPL; }
    STDMETHODIMP Reserved20() noexcept override { return E_NOTIMPL; }

private:
    void* FindInterface(REFIID id) noexcept override
    {
        // A request for IDispatch is looked up as IRoundLed, which works only while that interface
        // derives from IDispatch.
        return ActiveXControl::FindInterface(id == IID_IDispatch ? __uuidof(IRoundLed) : id);
    }

    bool CreateControlWindow(HWND parent) override { return CreateHwnd({.parent = parent, .style = WS_CHILD}); }

    MessageResult OnMessage(const Message& message) override
    {
        switch (message.id)
        {
        // Claims the background as erased: DrawLed covers the whole rectangle, corners included,
        // and erasing first would only flicker.
        case WM_ERASEBKGND: return TRUE;
        // The temporary PaintDC lives to the end of the statement, so the context stays valid
        // while DrawContent runs.
        case WM_PAINT: DrawContent(PaintDC{Hwnd()}, ClientRect(Hwnd())); return 0;
        // An LED takes no focus.
        case WM_MOUSEACTIVATE: return NotHandled;
        default: return ActiveXControl::OnMessage(message);
        }
    }

    void DrawContent(HDC dc, const RECT& bounds) override { DrawLed(dc, bounds, m_color, m_isLit); }

    // The new value is already stored when this runs, so a failure reported from here does not
    // undo it.
    HRESULT Repaint() noexcept
    {
        // Properties may be set before there is a window; then only the notification goes out.
        if (Hwnd())
            InvalidateRect(Hwnd(), nullptr, FALSE);
        return ComBoundary([&] { NotifyViewChanged(); });
    }

    bool m_isLit = false;
    COLORREF m_color = RGB(0, 255, 0);
};

ComPtr<IUnknown> CreateLed()
{
    return MakeComObject<LedControl>()->Unknown();
}

} // namespace
} // namespace zelvan::standins

const zelvan::ComModule& zelvan::ThisComModule()
{
    // Static, because the caller gets a reference that must outlive this call.
    static constexpr ComModule module{{.classId = __uuidof(RoundLed), .createObject = standins::CreateLed}};
    return module;
}
