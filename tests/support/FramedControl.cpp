#include "tests/support/FramedControl.h"

#include "framework/core/api/PrivateMessages.h"
#include "tests/support/Desktop.h"

#include <gtest/gtest.h>

namespace zelvan::test
{
namespace
{

HWND g_desk = nullptr;

HWND CreateWineContainer(HWND parent, IUnknown* control)
{
    // Stays loaded: a control may hold its site for longer than the window lives.
    static const HMODULE library = LoadLibraryW(L"atl100.dll");
    const auto attach = reinterpret_cast<HRESULT(WINAPI*)(IUnknown*, HWND, IUnknown**)>(
        reinterpret_cast<void*>(GetProcAddress(library, "AtlAxAttachControl")));
    if (!attach)
        throw ComError{E_NOTIMPL};

    const HWND window = CreateChild({.parent = parent,
                                     .className = WC_STATICW,
                                     .style = WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | SS_NOTIFY,
                                     .exStyle = WS_EX_CONTROLPARENT,
                                     .bounds = ClientRect(parent)});
    // Without a place for the container, the function does nothing.
    ComPtr<IUnknown> container;
    ThrowIfFailed(attach(control, window, container.Put()));
    return window;
}

} // namespace

FrameDesk::FrameDesk() : TopWindow{{1024, 900}}
{
    g_desk = Hwnd();
}

FrameDesk::~FrameDesk()
{
    g_desk = nullptr;
}

HWND FrameDesk::Current()
{
    return g_desk;
}

FramedControl::FramedControl(std::wstring_view server, Container container, ComPtr<standins::StandInDtm> standIn)
    : Frame{g_desk ? WS_CHILD : WS_POPUP, g_desk}, dtm{std::move(standIn)}, m_containerKind{container}
{
    RegisterServer(server);
    dtm->answers.closeUI = [this](const std::wstring&) { Close(); };
    Open(std::wstring{server} + L".UICtrl");
}

FramedControl::~FramedControl()
{
    // What the test has scripted may refer to variables that are gone by now.
    dtm->Restore();
    dtm->onCall = nullptr;
    dtm->answers.closeUI = [](const std::wstring&) {};
    IgnoreFailure([&] { Close(); });
    // A control that has refused is still registered.
    dtm->controls.erase(std::wstring{InvokeId});
}

std::vector<std::function<void(standins::StandInDtm&)>> UnreadableDtmInformation()
{
    return {[](standins::StandInDtm& dtm) { dtm.Fail("GetDtmInfo"); },
            [](standins::StandInDtm& dtm) { dtm.info = L""; },
            [](standins::StandInDtm& dtm) { dtm.info = L"<DTMInfo state='Online'"; }};
}

bool FramedControl::Start(long functionId)
{
    return Start(standins::FunctionCall(functionId));
}

bool FramedControl::Start(std::wstring_view functionCall)
{
    const bool result = Init(InvokeId, functionCall, dtm->Unknown());
    PumpMessages();
    return result;
}

void FramedControl::DeactivateControl() const
{
    Control().Query<IOleInPlaceObject>()->InPlaceDeactivate();
    PumpMessages();
}

void FramedControl::ActivateControl() const
{
    ThrowIfFailed(
        Control().Query<IOleObject>()->DoVerb(OLEIVERB_INPLACEACTIVATE, nullptr, nullptr, 0, nullptr, nullptr));
    PumpMessages();
}

void PrintTo(Showing showing, std::ostream* out)
{
    *out << (showing == Showing::ByVerb ? "by verb" : "by window");
}

void ShowingAtCall::Arrange(FramedControl& ui) const
{
    ui.dtm->AtCall(call, [&ui, showing = showing, showsAgain = showsAgain] {
        ui.ShowControl(false, showing);
        if (showsAgain)
            ui.ShowControl(true, showing);
    });
}

void PrintTo(const ShowingAtCall& showing, std::ostream* out)
{
    *out << "hidden " << testing::PrintToString(showing.showing) << (showing.showsAgain ? " and shown again" : "")
         << " at call " << showing.call;
}

std::vector<ShowingAtCall> ShowingsAtEachCall(size_t calls)
{
    std::vector<ShowingAtCall> showings;
    for (size_t call = 1; call <= calls; ++call)
    {
        for (const Showing showing : {Showing::ByVerb, Showing::ByWindow})
        {
            for (const bool showsAgain : {false, true})
                showings.push_back({call, showing, showsAgain});
        }
    }
    return showings;
}

void FramedControl::ShowControl(bool shown, Showing showing) const
{
    if (showing == Showing::ByWindow)
        ShowWindow(ControlWindow(), shown ? SW_SHOW : SW_HIDE);
    else
        ThrowIfFailed(Control().Query<IOleObject>()->DoVerb(shown ? OLEIVERB_SHOW : OLEIVERB_HIDE, nullptr, nullptr, 0,
                                                            nullptr, nullptr));
}

void FramedControl::PutOffHeldBackNotifications() const
{
    InvalidateRect(Hwnd(), nullptr, FALSE);
    for (MSG message; PeekMessageW(&message, nullptr, UM_DEFERRED_UPDATE_UI, UM_DEFERRED_UPDATE_UI, PM_REMOVE);)
        DispatchMessageW(&message);
}

void FramedControl::Show()
{
    if (const HWND desk = GetParent(Hwnd()))
    {
        ShowWindow(Hwnd(), SW_SHOW);
        return ShowActive(desk);
    }
    ShowActive(Hwnd());
}

HWND FramedControl::CreateContainer(const ComPtr<IUnknown>& control)
{
    return m_containerKind == Container::Wine ? CreateWineContainer(Hwnd(), control.Get())
                                              : Frame::CreateContainer(control);
}

} // namespace zelvan::test
