// A control as a user gets it: the built DLL, found through the registry and COM, in a frame, with the stand-in DTM.
//
//     FramedControl ui{OnlineServer};
//     ui.dtm->layout = L"...";
//     ASSERT_TRUE(ui.Start());
//     Click(FindText(ui.ControlWindow(), L"Close"));
//
// The windows belong to the DLL's code, so Window::FromHwnd does not know them. The test program must depend on the
// DLL: add_dependencies in its Program.cmake.
#pragma once

#include "standins/dtm/StandInDtm.h"
#include "standins/frame/Frame.h"
#include "tests/support/Desktop.h"
#include "tests/support/Servers.h"

namespace zelvan::test
{

enum class Container
{
    Ours,
    // The one in Wine's atl100.dll: a second opinion.
    Wine,
};

// While one is open, every FramedControl opens as a child window of it. Wine waits two seconds, for the window manager
// that the tests' display lacks, each time it hides a top-level window that owns popups such as a control's tooltips:
// tests that close hundreds of controls keep them on one desk.
class FrameDesk : public TopWindow
{
public:
    FrameDesk();
    ~FrameDesk() override;

    // Null unless one is open.
    static HWND Current();
};

// The ways in which a DTM answers GetDtmInfo with nothing that can be read: a failing call, an empty text, and a
// text that is no XML although it names a state.
std::vector<std::function<void(standins::StandInDtm&)>> UnreadableDtmInformation();

// A frame hides and shows a control through the control's verbs OLEIVERB_HIDE and OLEIVERB_SHOW, or, as a frame of tabs
// may do, through its window.
enum class Showing
{
    ByVerb,
    ByWindow,
};

void PrintTo(Showing showing, std::ostream* out);

class FramedControl;

// The frame hides the control inside a call to the DTM, and may show it again there.
struct ShowingAtCall
{
    // Counted from the next call on.
    size_t call;
    Showing showing;
    bool showsAgain;

    void Arrange(FramedControl& ui) const;
};

void PrintTo(const ShowingAtCall& showing, std::ostream* out);

// At each of so many calls, both ways, with and without showing the control again.
std::vector<ShowingAtCall> ShowingsAtEachCall(size_t calls);

class FramedControl : public standins::Frame
{
public:
    static constexpr std::wstring_view InvokeId = L"invoke-1";

    // Registers the server and opens the frame, which closes from inside the DTM's CloseUI.
    explicit FramedControl(std::wstring_view server, Container container = Container::Ours,
                           ComPtr<standins::StandInDtm> standIn = MakeComObject<standins::StandInDtm>());
    ~FramedControl() override;

    // Calls Init with the DTM, dispatches the messages that follow, and gives the control's answer.
    bool Start(long functionId = 1);
    bool Start(std::wstring_view functionCall);
    // Destroys the control's window, as a frame does that deactivates the control, and keeps the control.
    void DeactivateControl() const;
    // Makes the control's window anew, as a frame does that activates the control again.
    void ActivateControl() const;
    void ShowControl(bool shown, Showing showing) const;
    // Has painting wait, as in a frame that is being drawn, and dispatches the messages of the notifications that the
    // control holds back: it then leaves their delivery to a tick of its timer.
    void PutOffHeldBackNotifications() const;

    const ComPtr<standins::StandInDtm> dtm;

protected:
    HWND CreateContainer(const ComPtr<IUnknown>& control) override;
    void Show() override;

private:
    Container m_containerKind;
};

} // namespace zelvan::test
