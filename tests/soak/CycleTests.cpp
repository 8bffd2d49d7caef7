// A control opened, used and closed again and again in the host's process, as an engineer does through a shift.
#include "framework/core/dtm/DtmCodes.h"
#include "tests/dpv0config/ConfigurationFixture.h"
#include "tests/extract/ExtractUI.h"
#include "tests/soak/Footprint.h"
#include "tests/soak/OnlineUI.h"
#include "tests/soak/Rounds.h"

#include <cstdio>

namespace zelvan::test
{
namespace
{

constexpr int Rounds = MayBeEmulated ? 40 : 200;

// Each opens its control in a frame of its own, does something real with it and closes it as the user does. It
// answers the DTM, of which the test should hold the last reference once the frame is gone.
using UseOnce = ComPtr<standins::StandInDtm> (*)(int round);

ComPtr<standins::StandInDtm> UploadAndViewTheFile(int)
{
    ExtractUI ui;
    EXPECT_TRUE(ui.Start(UploadFunction));
    ui.Upload();
    ui.dtm->Notify(NOTIFY_UPLOAD_PROGRESS, L"127");
    EXPECT_EQ(ui.Progress(), 127);
    ui.dtm->Notify(NOTIFY_UPLOAD_SUCCEEDED, ExtractUI::Path);
    EXPECT_EQ(ui.Progress(), 254);
    ui.ShowFileView();
    Click(ui.CloseButton());
    EXPECT_FALSE(ui.Hwnd());
    return ui.dtm;
}

ComPtr<standins::StandInDtm> EditAndTurnThePage(int round)
{
    OnlineUI ui;
    ui.SetValues(round);
    EXPECT_TRUE(ui.Start());
    ReplaceText(ui.Field(), std::to_wstring(round));
    PressKey(VK_RETURN);
    EXPECT_EQ(ui.dtm->Log({"SetParameterValue"}).size(), 1u);
    ui.SelectPage(2);
    EXPECT_EQ(ui.dtm->Count("GetViewLayout"), 1u);
    Click(ui.CloseButton());
    EXPECT_FALSE(ui.Hwnd());
    return ui.dtm;
}

ComPtr<standins::StandInDtm> ChangeTheModuleAndApply(int round)
{
    ConfigurationUI ui;
    EXPECT_TRUE(ui.Start());
    ui.Choose(0, ConfigurationUI::Status);
    ui.Enter(std::to_wstring(round));
    EXPECT_EQ(ui.values[12], std::to_wstring(round));
    Click(ui.Apply());
    EXPECT_EQ(ui.dtm->Count("SetConfiguration"), 1u);
    ui.Choose(0, ConfigurationUI::Position);
    Click(ui.Ok());
    EXPECT_FALSE(ui.Hwnd());
    return ui.dtm;
}

struct Use
{
    const char* name;
    UseOnce useOnce;
};

void PrintTo(const Use& use, std::ostream* out)
{
    *out << use.name;
}

class RepeatedUse : public testing::TestWithParam<Use>
{
protected:
    const FrameDesk desk;
};

INSTANTIATE_TEST_SUITE_P(Soak, RepeatedUse,
                         testing::Values(Use{"ZelvanLogExtract", UploadAndViewTheFile},
                                         Use{"ZelvanOnline", EditAndTurnThePage},
                                         Use{"ZelvanDPV0Config", ChangeTheModuleAndApply}),
                         [](const auto& info) { return std::string{info.param.name}; });

TEST_P(RepeatedUse, LeaveNothingBehindRoundAfterRound)
{
    // Each round has a DTM of its own; what counts is how many references to them the rounds have left.
    ULONG keptReferences = 0;
    const auto run = [&](int round) {
        const ComPtr<standins::StandInDtm> dtm = GetParam().useOnce(round);
        keptReferences += dtm->References() - 1;
    };
    for (int round = 0; round < WarmUpRounds; ++round)
        run(round);
    ASSERT_FALSE(HasFailure());

    Footprint warm = Footprint::Measure();
    warm.dtmReferences = keptReferences;
    const DWORD start = GetTickCount();
    for (int round = 0; round < Rounds && !HasFailure(); ++round)
        run(round);
    const DWORD took = GetTickCount() - start;
    Footprint end = Footprint::Measure();
    end.dtmReferences = keptReferences;

    EXPECT_THAT(end, HoldsNoMoreThan(warm, Rounds));
    std::printf("%d rounds in %lu ms: %s -> %s\n", Rounds, took, testing::PrintToString(warm).c_str(),
                testing::PrintToString(end).c_str());
}

} // namespace
} // namespace zelvan::test
