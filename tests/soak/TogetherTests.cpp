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

// What the hooks that the controls share see: keys and the mouse over each, one after the other.
void UseInTurn(const std::vector<std::unique_ptr<FramedControl>>& frames)
{
    for (const auto& frame : frames)
    {
        SetForegroundWindow(frame->Hwnd());
        SetFocus(FindWindows(frame->ControlWindow(), WC_TREEVIEWW).at(0));
        PressKey(VK_TAB);
        PressKey(VK_TAB, VK_SHIFT);
        const RECT bounds = Bounds(frame->ControlWindow());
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
            // The others still work.
            for (const auto& frame : frames)
                EXPECT_TRUE(!frame || IsWindowVisible(frame->ControlWindow()));
            PumpMessages();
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
