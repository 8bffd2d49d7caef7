// ZelvanOnline through a long time online: pages shown, refreshed, unloaded, laid out and built anew.
#include "framework/core/dtm/DtmCodes.h"
#include "tests/soak/Footprint.h"
#include "tests/soak/OnlineUI.h"
#include "tests/soak/Rounds.h"
#include "tests/support/Desktop.h"
#include "tests/support/HostedUI.h"

#include <cstdio>

namespace zelvan::test
{
namespace
{

// As many as the control keeps loaded: it unloads some when the user has turned back and forth, and once each has been
// shown again all are loaded.
constexpr int Pages = 6;
// Between two rebuilds the user turns to every page at least once.
constexpr int OperationsPerRebuild = 6 * Pages;
constexpr int Operations = OperationsPerRebuild * (MayBeEmulated ? 3 : 28);

const std::wstring MethodPage = L"<Page>" + LayoutXml(L"", ViewXml(1, L"<FdtTextControl tag='m' label='Step'/>")) +
                                L"<ControlData tag='m' value='0'/></Page>";

TEST(OnlineSoak, SwitchingRefreshingAndRebuildingLeaveNothingBehind)
{
    const FrameDesk desk;
    const auto dtm = MakeComObject<standins::StandInDtm>();
    // The calls would pile up.
    dtm->recording = false;
    size_t reads = 0;
    dtm->answers.requestParameterRead = [&](long) {
        ++reads;
        return true;
    };
    dtm->properties[L"CyclicTimeInterval"] = Variant{1};
    OnlineUI ui{Pages, OnlineUI::Kinds::All, dtm};
    ASSERT_TRUE(ui.Start());

    int page = 1;
    const auto turnThePage = [&] {
        page = page % Pages + 1;
        ui.SelectPage(page);
    };
    const auto notify = [&](long id, std::wstring_view text = {}) {
        EXPECT_EQ(dtm->Notify(id, text), S_OK);
        PumpMessages();
    };
    const auto operate = [&](int operation) {
        ui.SetValues(operation);
        switch (operation % 6)
        {
        case 0: return turnThePage();
        case 1: return notify(NOTIFY_VIEW_DATA_CHANGED);
        case 2: {
            // Every page has a parameter marked for refresh.
            const size_t before = reads;
            EXPECT_TRUE(PumpUntil([&] { return reads > before; })) << "the timer has not read again";
            return;
        }
        case 3: ui.SetPageVariant(page, operation / 6 % 3); return notify(NOTIFY_VIEW_CHANGED);
        case 4:
            if (operation / 6 % 2 == 0)
            {
                ReplaceText(ui.Field(), std::to_wstring(operation));
                return PressKey(VK_RETURN);
            }
            // A method with a page of its own, which goes with the method's end.
            Click(FindText(ui.ControlWindow(), L"Calibrate"));
            notify(NOTIFY_METHOD_PAGE, MethodPage);
            EXPECT_TRUE(FindText(ui.ControlWindow(), L"Step")) << "the method's page";
            return notify(NOTIFY_METHOD_END);
        case 5:
            // Either lays out the first page anew and shows it; the pages loaded since stay loaded.
            if (operation % OperationsPerRebuild != OperationsPerRebuild - 1)
                return turnThePage();
            if (operation / OperationsPerRebuild % 2 == 0)
                return notify(NOTIFY_LAYOUT_CHANGED);
            return notify(NOTIFY_DTM_INFO, L"<DTMInfo languageChanged='1'/>");
        }
    };
    // With every page laid out as at the start, and loaded: the control may unload pages as the first pass turns to
    // each twice, but keeps all six of the second.
    const auto measure = [&] {
        ui.SetValues(0);
        for (int each = 1; each <= Pages; ++each)
        {
            ui.SetPageVariant(each, 0);
            ui.SelectPage(each);
            notify(NOTIFY_VIEW_CHANGED);
        }
        for (int each = 1; each <= Pages; ++each)
            ui.SelectPage(each);
        return Footprint::Measure(dtm.Get());
    };

    for (int operation = 0; operation < OperationsPerRebuild; ++operation)
        operate(operation);
    ASSERT_FALSE(testing::Test::HasFailure());
    const Footprint warm = measure();

    const DWORD start = GetTickCount();
    for (int operation = 0; operation < Operations && !testing::Test::HasFailure(); ++operation)
        operate(operation);
    const DWORD took = GetTickCount() - start;
    const Footprint end = measure();
    EXPECT_THAT(end, HoldsNoMoreThan(warm, Operations));
    std::printf("%d operations in %lu ms: %s -> %s\n", Operations, took, testing::PrintToString(warm).c_str(),
                testing::PrintToString(end).c_str());

    Click(ui.CloseButton());
    EXPECT_FALSE(ui.Hwnd());
    EXPECT_EQ(dtm->References(), 2u) << "the test's and the frame's";
}

} // namespace
} // namespace zelvan::test
