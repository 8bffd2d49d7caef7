#pragma once

#include "framework/controls/FdtControlBase.h"
#include "tests/support/HostedUI.h"
#include "tests/support/Tooltips.h"

#include <gmock/gmock.h>

namespace zelvan::test
{

using testing::ElementsAre;
using testing::IsEmpty;

// One control with the tag 7, alone in its view.
class InputFixture : public testing::Test
{
protected:
    void Show(const std::wstring& element, const std::wstring& attributes = {}, const std::wstring& children = {});
    void Update(const std::wstring& attributes, const std::wstring& children = {});

    CFdtControlBase& Control() const { return ui.Control<CFdtControlBase>(L"7"); }
    HWND Field() const { return ui.Control<Window>(L"7").Hwnd(); }
    ControlState State() const { return Control().GetState(); }
    std::wstring IconTooltip() const;
    // A window of the view that a control may take over.
    HWND CreateInView(const wchar_t* className, DWORD style = 0, const RECT& bounds = RectAt(0, 0, 80, 20)) const;

    // The edits since the last call.
    std::vector<Edit> TakeEdits() { return std::exchange(ui.model.edits, {}); }
    void Leave();
    // Over the text of an edit field.
    static void Paste(HWND edit, const std::wstring& text);
    static void CopyToClipboard(HWND owner, const std::wstring& text);
    static void ClickAt(HWND window, POINT point);
    // The next event closes the whole user interface; the action must bring that event about.
    void ExpectToSurviveClosingIn(const std::function<void()>& action);
    // Fails when the system's own code for a click finds the window gone; reading freed memory does not always crash.
    static void ExpectToOutliveItsClicks(HWND window);

    HostedUI ui;
};

} // namespace zelvan::test
