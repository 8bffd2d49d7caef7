// Controls of all three servers, and two of one, open side by side in one host and closed in any order.
#include "tests/dpv0config/ConfigurationFixture.h"
#include "tests/extract/ExtractUI.h"
#include "tests/soak/Footprint.h"
#include "tests/soak/OnlineUI.h"
#include "tests/soak/Rounds.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace zelvan::test
{
namespace
{

std::unique_ptr<FramedControl> Open(int kind)
{
    std::unique_ptr<FramedControl> ui;
    long functionId = 1;
    switch (kind)
    {
    case 0:
        ui = std::make_unique<ExtractUI>();
        functionId = UploadFunction;
        break;
    case 1:
    case 2: ui = std::make_unique<OnlineUI>(); break;
    default: ui = std::make_unique<ConfigurationUI>(); break;
    }
    EXPECT_TRUE(ui->Start(functionId));
    return ui;
}

// The hooks that the controls share: each control still moves the focus on Tab, and relays the mouse to its tooltips.
void UseInTurn(const std::vector<std::unique_ptr<FramedControl>>& frames)
{
    for (const auto& frame : frames)
    {
        if (!frame)
            continue;
        BringWindowToTop(frame->Hwnd());
        // A button of the action area, which Tab leaves for the next area.
        HWND button = nullptr;
        for (const wchar_t* text : {L"BUTTON_LABEL_CLOSE", L"##BUTTON_LABEL_CLOSE", L"Cancel"})
            button = button ? button : FindText(frame->ControlWindow(), text);
        SetFocus(button);
        ASSERT_EQ(GetFocus(), button);
        PressKey(VK_TAB);
        EXPECT_NE(GetFocus(), button) << "Tab in " << testing::PrintToString(GetText(frame->Hwnd()));
        const RECT bounds = ScreenRect(frame->ControlWindow());
        SetCursorPos((bounds.left + bounds.right) / 2, (bounds.top + bounds.bottom) / 2);
        PumpMessages();
    }
}

bool CanUnload(std::wstring_view server)
{
    const HMODULE module = GetModuleHandleW(ServerPath(server).c_str());
    if (!module)
        return true;
    const auto canUnload = reinterpret_cast<decltype(DllCanUnloadNow)*>(
        reinterpret_cast<void*>(GetProcAddress(module, "DllCanUnloadNow")));
    return canUnload() == S_OK;
}

TEST(ControlsTogether, CloseInAnyOrderLeavingNothingAndTheServersUnload)
{
    const FrameDesk desk;
    constexpr std::wstring_view servers[] = {ExtractServer, OnlineServer, DPV0ConfigServer};
    // The extraction, two online controls and the configuration; every order of closing them.
    std::array order{0, 1, 2, 3};
    std::optional<Footprint> warm;
    int rounds = 0;
    const DWORD start = GetTickCount();
    do
    {
        SCOPED_TRACE(testing::Message{} << "closing in the order " << order[0] << order[1] << order[2] << order[3]);
        std::vector<std::unique_ptr<FramedControl>> frames;
        for (int kind = 0; kind < 4; ++kind)
            frames.push_back(Open(kind));
        UseInTurn(frames);

        for (const int kind : order)
        {
            const ComPtr<standins::StandInDtm> dtm = frames[kind]->dtm;
            EXPECT_TRUE(frames[kind]->Close());
            frames[kind].reset();
            EXPECT_EQ(dtm->References(), 1u) << "after closing control " << kind;
            UseInTurn(frames);
        }
        for (const std::wstring_view server : servers)
            EXPECT_TRUE(CanUnload(server)) << testing::PrintToString(std::wstring{server});
        ++rounds;
        if (!warm && rounds == WarmUpRounds)
            warm = Footprint::Measure();
    } while (std::ranges::next_permutation(order).found && (!MayBeEmulated || rounds < 12) && !HasFailure());

    const DWORD took = GetTickCount() - start;
    const Footprint end = Footprint::Measure();
    ASSERT_TRUE(warm);
    EXPECT_THAT(end, HoldsNoMoreThan(*warm, rounds - WarmUpRounds));
    std::printf("%d rounds in %lu ms: %s -> %s\n", rounds, took, testing::PrintToString(*warm).c_str(),
                testing::PrintToString(end).c_str());

    CoFreeUnusedLibrariesEx(0, 0);
    for (const std::wstring_view server : servers)
        EXPECT_FALSE(GetModuleHandleW(ServerPath(server).c_str())) << testing::PrintToString(std::wstring{server});
    // A hook, a timer or a window class that was left behind would now call into nothing.
    PostThreadMessageW(GetCurrentThreadId(), WM_NULL, 0, 0);
    SetCursorPos(10, 10);
    PressKey(VK_TAB);
    PumpMessages();
}

} // namespace
} // namespace zelvan::test
