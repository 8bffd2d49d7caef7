/*
 * Checks the nine panes of the status bar by reading icon, text and tooltip back from the control
 * itself. Input comes from DTM notifications in XML or from direct setters, and PaneAt turns a
 * pane into a tuple to compare. The tests also cover the pane layout, recovery from a size of zero
 * and the delayed removal of the communication icon.
 */
#include "framework/core/services/SharedIcons.h"
#include "tests/areas/AreaSupport.h"

namespace zelvan::test
{
namespace
{

// The shared icon's id, 0 for none; the text; the tooltip.
using Pane = std::tuple<int, std::wstring, std::wstring>;

struct StatusArea : testing::Test
{
    HostedUI ui;
    CStatusArea& area = ui.StatusArea();

    Pane PaneAt(int pane) const
    {
        wchar_t text[100] = {};
        wchar_t tooltip[100] = {};
        Send(area.Hwnd(), SB_GETTEXTW, pane, text);
        // The high word tells the control how many characters the tooltip buffer holds.
        Send(area.Hwnd(), SB_GETTIPTEXTW, MAKEWPARAM(pane, std::size(tooltip)), tooltip);
        const auto icon = reinterpret_cast<HICON>(Send(area.Hwnd(), SB_GETICON, pane));
        int id = 0;
        // Finds the id by comparing handles, since the control returns just the HICON. A handle
        // that matches no shared icon ends at ICON_LAST_IN_LIBRARY + 1 and so fails the
        // comparison.
        while (id <= ICON_LAST_IN_LIBRARY && CSharedIcons::GetIcon(id) != icon)
            ++id;
        return {id, text, tooltip};
    }

    HRESULT Inform(const std::wstring& attributes)
    {
        return ui.Notify(NOTIFY_DTM_INFO, L"<DTMInfo " + attributes + L"/>");
    }
};

TEST_F(StatusArea, PanesHaveTheirWidthsAndTheMessageTheRest)
{
    int borders[3] = {};
    std::array<int, 9> edges{};
    Send(area.Hwnd(), SB_GETBORDERS, 0, borders);
    EXPECT_EQ(Send(area.Hwnd(), SB_GETPARTS, edges.size(), edges.data()), 9);
    // The third border value is the gap between panes. Each right edge is the previous one plus
    // the gap plus the pane's width: 120, then 120 + g + 24 = 144 + g, then 144 + g + g + 140 =
    // 284 + 2g. The last edge, -1, extends to the window's border.
    const int g = borders[2];
    EXPECT_THAT(edges, ElementsAre(120, 144 + g, 284 + 2 * g, 308 + 3 * g, 332 + 4 * g, 356 + 5 * g, 380 + 6 * g,
                                   404 + 7 * g, -1));

    area.SetMessage(L"Reading");
    EXPECT_EQ(PaneAt(8), Pane(0, L"Reading", L""));
}

TEST_F(StatusArea, HeightComesBackAfterTheControlHadNone)
{
    const RECT before = Bounds(area.Hwnd());
    EXPECT_GE(Height(before), 16);

    // A client area of zero must not be taken over as the bar's own height.
    ui.Resize({0, 0});
    ui.Resize({800, 600});

    EXPECT_EQ(Bounds(area.Hwnd()), before);
}

TEST_F(StatusArea, DtmInformationSetsThePanesItNames)
{
    // The cases share one control and build on each other, so their order counts. The empty states
    // at the end expect what earlier cases left: Connected from 'Online' and the icon of
    // 'invalidModified'. Values are case-sensitive: 'online' means something other than 'Online'.
    const std::tuple<const wchar_t*, int, Pane> cases[] = {
        {L"state='GoingOnline'", 0, {4, L"", L""}},
        {L"state='online'", 0, {2, L"Disconnected", L""}},
        {L"state='GoingOffline'", 0, {3, L"", L""}},
        {L"state='Aborted'", 0, {1, L"", L""}},
        {L"state='Online'", 0, {5, L"Connected", L""}},
        {L"dataSetState='validModified'", 3, {31, L"", L"ValidModified"}},
        {L"dataSetState='allDataLoaded'", 3, {0, L"", L"AllDataLoaded"}},
        {L"dataSetState='other'", 3, {0, L"", L"Default"}},
        {L"dataSetState='invalidModified'", 3, {30, L"", L"InvalidModified"}},
        {L"modifiedInDevice='true'", 4, {37, L"", L"Data modified in device"}},
        {L"modifiedInDevice='0'", 4, {0, L"", L""}},
        {L"state=''", 0, {5, L"Connected", L""}},
        {L"state=''", 3, {30, L"", L"InvalidModified"}},
    };
    for (const auto& [attributes, pane, expected] : cases)
    {
        EXPECT_EQ(Inform(attributes), S_OK);
        EXPECT_EQ(PaneAt(pane), expected) << attributes;
    }

    // The same XML under another notification is accepted but changes nothing.
    EXPECT_EQ(ui.Notify(NOTIFY_VIEW_CHANGED, L"<DTMInfo state='Aborted'/>"), S_OK);
    EXPECT_EQ(PaneAt(0), Pane(5, L"Connected", L""));
    // The state is applied before the bad flag makes the call fail, so pane 0 has changed despite
    // E_FAIL.
    EXPECT_EQ(Inform(L"state='Aborted' modifiedInDevice='perhaps'"), E_FAIL);
    EXPECT_EQ(PaneAt(0), Pane(1, L"", L""));
}

TEST_F(StatusArea, DataSourceDeviceStatusAndDirectModeHaveTheirIconsAndTexts)
{
    // None comes last, so it has to clear the icon and text left by the source before it. The
    // device statuses below are arranged the same way.
    const std::pair<EDataSource, Pane> sources[] = {
        {EDataSource::DataSet, {6, L"Data set", L""}},
        {EDataSource::DataSetLocked, {7, L"Data set locked", L""}},
        {EDataSource::Device, {8, L"Device", L""}},
        {EDataSource::DeviceLocked, {9, L"Device locked", L""}},
        {EDataSource::None, {0, L"", L""}},
    };
    for (const auto& [source, expected] : sources)
    {
        area.SetDataSourceState(source);
        EXPECT_EQ(PaneAt(2), expected);
    }

    const std::pair<EDeviceStatus, Pane> statuses[] = {
        {EDeviceStatus::Failure, {12, L"", L"Failure"}},
        {EDeviceStatus::FunctionalCheck, {13, L"", L"Functional check"}},
        {EDeviceStatus::OffSpecification, {35, L"", L"Off specification"}},
        {EDeviceStatus::MaintenanceRequired, {11, L"", L"Maintenance required"}},
        {EDeviceStatus::Ok, {36, L"", L"OK"}},
        {EDeviceStatus::None, {0, L"", L""}},
    };
    for (const auto& [status, expected] : statuses)
    {
        area.SetDeviceStatus(status);
        EXPECT_EQ(PaneAt(6), expected);
    }

    area.SetDirectMode(true);
    EXPECT_EQ(PaneAt(5), Pane(15, L"", L"Direct mode"));
    area.SetDirectMode(false);
    EXPECT_EQ(PaneAt(5), Pane(0, L"", L""));
}

TEST_F(StatusArea, CommunicationIconLingersAfterTheLastRequest)
{
    Inform(L"isCommunicating='0'");
    Inform(L"isCommunicating='1'");
    EXPECT_EQ(PaneAt(1), Pane(16, L"", L"Communication with device is in progress"));
    // KillTimer succeeds just for a timer that exists. False shows that no timer from the '0' is
    // left to remove the icon during the new request.
    EXPECT_FALSE(KillTimer(area.Hwnd(), 65001)) << "the earlier end would still take the icon away";

    Inform(L"isCommunicating='true'"); // only "1" is on
    // The tooltip goes at once while the icon stays until a timer fires, which PumpUntil waits
    // for.
    EXPECT_EQ(PaneAt(1), Pane(16, L"", L""));
    EXPECT_TRUE(PumpUntil([&] { return PaneAt(1) == Pane(0, L"", L""); }));
}

} // namespace
} // namespace zelvan::test
