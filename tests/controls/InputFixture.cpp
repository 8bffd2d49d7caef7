/*
 * Implements the steps that the control tests share: showing a control with the tag 7, sending it
 * data, and acting on its windows as a user would. Show and Update wrap their arguments in XML and
 * hand it to the hosted user interface, so a control is reached the way real layouts and data
 * reach it. Input is sent as window messages, and what the control sends back collects in the
 * model.
 */
#include "tests/controls/InputFixture.h"

namespace zelvan::test
{
namespace
{

// Lets the window handle each message first and looks only afterwards, because the click itself
// may destroy the window. On WM_LBUTTONUP the window must still exist when that handling returns.
LRESULT CALLBACK ProbeClicks(HWND window, UINT id, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR)
{
    const LRESULT result = DefSubclassProc(window, id, wParam, lParam);
    EXPECT_TRUE(id != WM_LBUTTONUP || IsWindow(window));
    return result;
}

} // namespace

void InputFixture::Show(const std::wstring& element, const std::wstring& attributes, const std::wstring& children)
{
    ui.ShowControls(L"<" + element + L" tag='7' " + attributes + L">" + children + L"</" + element + L">");
}

void InputFixture::Update(const std::wstring& attributes, const std::wstring& children)
{
    ui.Apply(L"<ControlData tag='7' " + attributes + L">" + children + L"</ControlData>");
}

std::wstring InputFixture::IconTooltip() const
{
    // The icon is the second static window of the view, after the label at index 0.
    return TooltipOf(ui.Find(WC_STATICW, 1));
}

HWND InputFixture::CreateInView(const wchar_t* className, DWORD style, const RECT& bounds) const
{
    return CreateChild(
        {.parent = ui.ViewWindow(), .className = className, .style = WS_CHILD | WS_VISIBLE | style, .bounds = bounds});
}

void InputFixture::Leave()
{
    SetFocus(ui.frame.Hwnd());
    // Moving the focus may post further messages, which have to be handled before a test looks at
    // the result.
    PumpMessages();
}

void InputFixture::Paste(HWND edit, const std::wstring& text)
{
    CopyToClipboard(edit, text);
    SetFocus(edit);
    // Everything is selected first, so the paste replaces the text instead of adding to it.
    Send(edit, EM_SETSEL, 0, -1);
    Send(edit, WM_PASTE);
}

void InputFixture::CopyToClipboard(HWND owner, const std::wstring& text)
{
    // The text on the clipboard ends with a null character, which counts too.
    const size_t bytes = (text.size() + 1) * sizeof(wchar_t);
    const HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
    CopyMemory(GlobalLock(memory), text.c_str(), bytes);
    GlobalUnlock(memory);
    // Another program may hold the clipboard for a moment, so opening it is tried again.
    ASSERT_TRUE(PumpUntil([&] { return OpenClipboard(owner); }));
    EmptyClipboard();
    // From here on the system owns the memory, so it is not freed.
    SetClipboardData(CF_UNICODETEXT, memory);
    CloseClipboard();
}

void InputFixture::ClickAt(HWND window, POINT point)
{
    Send(window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(point.x, point.y));
    Send(window, WM_LBUTTONUP, 0, MAKELPARAM(point.x, point.y));
}

void InputFixture::ExpectToSurviveClosingIn(const std::function<void()>& action)
{
    const HWND view = ui.ViewWindow();
    // The closing must be armed before the action, as the event may come while the action is still
    // running.
    ui.model.InNextEvent([this] { ui.Close(); });
    action();
    PumpMessages();
    EXPECT_FALSE(IsWindow(view));
}

void InputFixture::ExpectToOutliveItsClicks(HWND window)
{
    SetWindowSubclass(window, ProbeClicks, 0, 0);
}

} // namespace zelvan::test
