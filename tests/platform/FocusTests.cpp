#include "platform/win/Focus.h"
#include "tests/support/Desktop.h"

#include <gtest/gtest.h>

namespace zelvan::test
{
namespace
{

// A dialog of the buttons A, B and C, the radio button R and the edit field E, in this Tab order, and an edit field
// beside it.
class Buttons : public testing::Test
{
protected:
    Buttons()
    {
        dialog = CreateDialogIndirectParamW(nullptr, &dialogTemplate.header, top.Hwnd(), CountClicks,
                                            reinterpret_cast<LPARAM>(&clicks));
        ShowWindow(dialog, SW_SHOW);
        for (const wchar_t* name : {L"A", L"B", L"C"})
            Add(name, BS_PUSHBUTTON | WS_TABSTOP);
        Add(L"R", BS_AUTORADIOBUTTON | WS_TABSTOP | WS_GROUP);
        Add(L"E", WS_TABSTOP | WS_GROUP, WC_EDITW);
        elsewhere = CreateChild({.parent = top.Hwnd(), .className = WC_EDITW, .bounds = RectAt(300, 0, 80, 20)});
    }

    HWND Window(wchar_t name) const { return name == L'-' ? elsewhere : FindText(top.Hwnd(), {&name, 1}); }

    // "AB" for the windows A and B that take input.
    std::wstring Enabled() const
    {
        std::wstring names;
        for (const wchar_t name : std::wstring_view{L"ABCR"})
            names += IsWindowEnabled(Window(name)) ? std::wstring{name} : L"";
        return names;
    }

    const TopWindow top;
    int clicks = 0;
    HWND dialog = nullptr;
    HWND elsewhere = nullptr;

private:
    static INT_PTR CALLBACK CountClicks(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
    {
        if (message == WM_INITDIALOG)
            SetWindowLongPtrW(window, DWLP_USER, lParam);
        else if (message == WM_COMMAND && HIWORD(wParam) == BN_CLICKED)
            ++*reinterpret_cast<int*>(GetWindowLongPtrW(window, DWLP_USER));
        return FALSE;
    }

    void Add(const wchar_t* name, DWORD style, const wchar_t* className = WC_BUTTONW)
    {
        const int x = static_cast<int>(FindWindows(dialog).size()) * 40;
        CreateChild({.parent = dialog,
                     .className = className,
                     .style = WS_CHILD | WS_VISIBLE | style,
                     .bounds = RectAt(x, 0, 40, 20),
                     .text = name});
    }

    struct alignas(4)
    {
        DLGTEMPLATE header{.style = WS_CHILD | DS_CONTROL, .cx = 200, .cy = 20};
        WORD menu = 0, windowClass = 0, title = 0;
    } dialogTemplate;
};

// Not to the next one in the Tab order, which may start what the user's next key cannot undo.
TEST_F(Buttons, AWindowThatGoesOffWithTheFocusHandsItToItsSuccessorOrAFieldBesideIt)
{
    const struct
    {
        wchar_t focused;
        const wchar_t* off; // before the window that had the focus, which goes off last
        wchar_t successor;  // '0' for none
        wchar_t next;       // '-' for the field beside the dialog, '?' for the dialog
    } cases[] = {
        {L'A', L"", L'C', L'C'},
        {L'A', L"", L'-', L'-'},
        // Where the successor cannot take it, a field of the dialog does; only without one does the dialog choose,
        // which gives the focus to its first tab stop.
        {L'A', L"C", L'C', L'E'},
        {L'A', L"", L'0', L'E'},
        {L'A', L"E", L'0', L'B'},
        {L'A', L"BCRE", L'0', L'?'},
        // A radio button would select itself.
        {L'A', L"", L'R', L'E'},
        // The focus that is not there is left where it is.
        {L'-', L"", L'B', L'-'},
    };
    for (const auto& [focused, off, successor, next] : cases)
    {
        SCOPED_TRACE(testing::Message{} << static_cast<char>(focused) << " to " << static_cast<char>(successor)
                                        << " after " << testing::PrintToString(off));
        for (const wchar_t name : std::wstring_view{L"ABCRE"})
            EnableWindow(Window(name), TRUE);
        for (const wchar_t name : std::wstring_view{off})
            EnableWindow(Window(name), FALSE);
        SetFocus(Window(focused));

        SetEnabled(Window(focused == L'-' ? L'A' : focused), false, successor == L'0' ? nullptr : Window(successor));
        EXPECT_EQ(GetFocus(), next == L'?' ? dialog : Window(next));
        EXPECT_EQ(Send(Window(L'R'), BM_GETCHECK), BST_UNCHECKED);
        EXPECT_EQ(clicks, 0);
    }
}

TEST_F(Buttons, ACheckedRadioButtonTakesTheFocusAndAContainerHandsItOnAsOne)
{
    Send(Window(L'R'), BM_SETCHECK, BST_CHECKED);
    SetFocus(Window(L'C'));
    SetEnabled(Window(L'C'), false, Window(L'R'));
    EXPECT_EQ(GetFocus(), Window(L'R'));

    // The dialog goes off around its focused button, and the field beside it takes the keys.
    EnableWindow(Window(L'C'), TRUE);
    SetFocus(Window(L'A'));
    SetEnabled(dialog, false, Window(L'B'));
    EXPECT_EQ(GetFocus(), top.Hwnd()) << "no successor inside a window that is off";
    EnableWindow(dialog, TRUE);
    SetFocus(Window(L'A'));
    SetEnabled(dialog, false, elsewhere);
    EXPECT_EQ(GetFocus(), elsewhere);
    EXPECT_EQ(Enabled(), L"ABCR");
}

} // namespace
} // namespace zelvan::test
