#pragma once

#include "tests/support/Desktop.h"
#include "tests/support/FramedControl.h"
#include "tests/support/Tooltips.h"

#include <gmock/gmock.h>

namespace zelvan::test
{

// The built control with a DTM that has three slots. The module in slot 1 decides on the user parameters:
// "Position" has a text field (parameter 11) that takes 0 to 1000, "Torque" has none, and "Status" has a text field
// (12), a combo box (13) and a bit field (14).
class ConfigurationUI : public FramedControl
{
public:
    // The entries of the first row.
    enum Module
    {
        Position,
        Torque,
        Status,
    };

    ConfigurationUI();

    // The DTM's document with these selections, and with more attributes for slot 2.
    static std::wstring Configuration(int slot1 = 1, int slot2 = 2, int slot3 = 3, const std::wstring& more = {});

    HWND Find(std::wstring_view text) const { return FindText(ControlWindow(), text); }
    HWND View() const { return GetParent(Find(L"Modules")); }
    HWND Ok() const { return Find(L"OK"); }
    HWND Cancel() const { return Find(L"Cancel"); }
    HWND Apply() const { return Find(L"Apply"); }
    // The rows' lists from the top, then those of the user parameters.
    std::vector<HWND> Lists() const { return FindWindows(View(), WC_COMBOBOXW); }
    HWND Field() const { return FindWindows(View(), WC_EDITW).at(0); }
    // The state icon in front of a list or a field.
    static HWND IconOf(HWND field) { return GetWindow(field, GW_HWNDPREV); }
    // Whether each of the three rows, OK and Apply take input, as in "111 10".
    std::string EnabledStates() const;

    // Goes to the entry with one key.
    void Choose(size_t list, int index) const;
    void Enter(std::wstring_view text) const;
    void NotifyInfo(const std::wstring& attributes) const;

    // By parameter id.
    std::map<long, std::wstring> values{{11, L"50"}, {12, L"7"}, {13, L"1"}, {14, L"1"}};
};

} // namespace zelvan::test
