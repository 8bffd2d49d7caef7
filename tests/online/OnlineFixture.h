#pragma once

#include "tests/support/FramedControl.h"
#include "tests/support/HostedUI.h"

#include <gmock/gmock.h>

namespace zelvan::test
{

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Texts = std::vector<std::wstring>;

// ZelvanOnline.dll with a DTM that needs no checks and has two pages. The first holds the field 1 and the buttons
// "Calibrate" and "Quit", the second the field 2.
class OnlineFixture : public testing::Test
{
public:
    static std::wstring FieldXml(const std::wstring& tag);
    static std::wstring ButtonXml(const std::wstring& label, int actionId = 1000);

protected:
    // What the DTM answers for a key that it has no text for.
    static std::wstring Key(const std::wstring& key) { return L"##" + key; }

    OnlineFixture();

    // Both dispatch the messages that follow. Start forgets the calls so far.
    void Start();
    void Notify(long id, std::wstring_view text = {});
    void SetControls(const std::wstring& controls);
    void SetValues(const std::wstring& controlData) { dtm.values = L"<Values>" + controlData + L"</Values>"; }
    // The calls since the last time, as StandInDtm::Log gives them but without the UI name and the list of controls.
    Texts TakeCalls(std::initializer_list<standins::DtmOperation> operations = {});

    // The visible window of that class, counted in z-order; the test fails by an exception where there is none.
    HWND Find(std::wstring_view className, size_t index = 0) const;
    HWND Shown(std::wstring_view text) const { return FindText(ui.ControlWindow(), text); }
    bool ShowsField(const std::wstring& tag) const { return Shown(L"Field " + tag); }
    bool IsReadOnly(size_t field = 0) const { return HasStyle(Find(WC_EDITW, field), ES_READONLY); }
    HWND Tree() const { return FindWindows(ui.ControlWindow(), WC_TREEVIEWW).at(0); }
    HWND Toolbar() const { return FindWindows(ui.ControlWindow(), TOOLBARCLASSNAMEW).at(0); }
    HWND CloseButton() const { return Shown(Key(L"BUTTON_LABEL_CLOSE")); }
    bool ShowsToolbar() const { return IsWindowVisible(Toolbar()) && Height(Bounds(Toolbar())) > 0; }
    // The tooltips of the state icons that show an error.
    Texts Errors() const;

    // Counted from 1.
    void SelectPage(int number);
    void Enter(std::wstring_view text, size_t field = 0);
    void ClickTool(int actionId);

    FramedControl ui{OnlineServer};
    standins::StandInDtm& dtm = *ui.dtm.Get();
};

} // namespace zelvan::test
