// Shows one of the three controls in a frame, with the simulated actuator as its DTM:
//
//     StandInFrame [extract|view|online|dpv0]
//
// The servers must be registered. Once the window is shown and its messages have settled, the program says so on its
// standard output, for whoever waits to take a picture of it.
#include "standins/actuator/Dpv0Device.h"
#include "standins/actuator/ExtractDevice.h"
#include "standins/actuator/OnlineDevice.h"
#include "standins/frame/Frame.h"

#include <cstdio>
#include <ole2.h>

namespace zelvan::standins
{
namespace
{

struct Mode
{
    std::wstring_view name;
    std::wstring_view progId;
    long functionId;
    void (*simulate)(StandInDtm&);
    std::optional<SIZE> clientSize; // the control's natural size unless given
};

constexpr Mode Modes[] = {
    {L"online", L"ZelvanOnline.UICtrl", 1, SimulateOnline},
    {L"extract", L"ZelvanLogExtract.UICtrl", ExtractFunctionId, SimulateExtract},
    {L"view", L"ZelvanLogExtract.UICtrl", FileViewFunctionId, SimulateFileView},
    // Room for the user parameters of every slot.
    {L"dpv0", L"ZelvanDPV0Config.UICtrl", 1, SimulateDpv0, SIZE{640, 720}},
};

constexpr DWORD SettledAfter = 500; // milliseconds without a message

const Mode* FindMode(std::wstring_view name)
{
    for (const Mode& mode : Modes)
    {
        if (mode.name == name)
            return &mode;
    }
    return nullptr;
}

// Tells once that no message came for a while.
int RunMessageLoop()
{
    bool settled = false;
    for (;;)
    {
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
        {
            if (message.message == WM_QUIT)
                return static_cast<int>(message.wParam);
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
        const DWORD timeout = settled ? INFINITE : SettledAfter;
        if (MsgWaitForMultipleObjectsEx(0, nullptr, timeout, QS_ALLINPUT, MWMO_INPUTAVAILABLE) == WAIT_TIMEOUT)
        {
            settled = true;
            std::puts("The window is shown.");
            std::fflush(stdout);
        }
    }
}

UINT IconOf(long kind)
{
    switch (static_cast<EMessageKind>(kind))
    {
    case EMessageKind::Exclamation: return MB_ICONEXCLAMATION;
    case EMessageKind::Information: return MB_ICONINFORMATION;
    case EMessageKind::Question: return MB_ICONQUESTION;
    }
    return 0;
}

// The DTM's messages and questions become message boxes over the window that holds the control, and the user's
// choice is the answer. The tests leave the stand-in DTM to answer from their script instead.
void ShowMessageBoxes(StandInDtm& dtm, const Frame& frame)
{
    const auto owner = [&frame] { return GetAncestor(frame.ControlWindow(), GA_ROOT); };
    dtm.answers.showMessage = [owner](long kind, const std::wstring& title, const std::wstring& text) {
        MessageBoxW(owner(), text.c_str(), title.c_str(), MB_OK | IconOf(kind));
    };
    dtm.answers.askUser = [owner](long kind, const std::wstring& title, const std::wstring& text, long buttons) {
        return static_cast<long>(
            MessageBoxW(owner(), text.c_str(), title.c_str(), (buttons & MB_TYPEMASK) | IconOf(kind)));
    };
}

int Run(const Mode& mode)
{
    const auto dtm = MakeComObject<StandInDtm>();
    mode.simulate(*dtm.Get());

    Frame frame;
    ShowMessageBoxes(*dtm.Get(), frame);
    frame.onClosed = [] { PostQuitMessage(0); };
    dtm->answers.closeUI = [&](const std::wstring&) { frame.Close(); };
    frame.Open(mode.progId, mode.clientSize);
    if (!frame.Init(L"invoke-1", FunctionCall(mode.functionId), dtm->Unknown()))
        std::fprintf(stderr, "The control did not take Init.\n");
    const int result = RunMessageLoop();
    // The frame goes first; whatever the control still asks, nobody sees.
    dtm->answers.closeUI = [](const std::wstring&) {};
    dtm->answers.showMessage = [](long, const std::wstring&, const std::wstring&) {};
    dtm->answers.askUser = [](long, const std::wstring&, const std::wstring&, long) { return long{IDNO}; };
    return result;
}

} // namespace
} // namespace zelvan::standins

int wmain(int argc, wchar_t** argv)
{
    using namespace zelvan::standins;
    const Mode* mode = FindMode(argc > 1 ? argv[1] : L"online");
    if (argc > 2 || !mode)
    {
        std::fprintf(stderr, "usage: StandInFrame [online|extract|view|dpv0]\n");
        return 2;
    }

    OleInitialize(nullptr);
    int result = 1;
    try
    {
        result = Run(*mode);
    }
    catch (const zelvan::ComError& error)
    {
        std::fprintf(stderr, "The control could not be shown: error %08lx.\n",
                     static_cast<unsigned long>(error.Result()));
    }
    OleUninitialize();
    return result;
}
