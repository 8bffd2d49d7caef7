#include "framework/core/events/ActionEvent.h"
#include "tests/online/OnlineFixture.h"
#include "tests/support/GdiObjects.h"

namespace zelvan::test
{
namespace
{

using OnlineWindow = OnlineFixture;

TEST_F(OnlineWindow, StartsWithoutChecksAndOffersTreePrintAndClose)
{
    dtm.properties[L"Manufacturer"] = Variant{L"Zelvan"};
    ASSERT_TRUE(ui.Start());
    EXPECT_THAT(TakeCalls({"SendCommand"}), testing::Each(L"SendCommand(2, 12)"));
    EXPECT_TRUE(ShowsField(L"1"));
    EXPECT_TRUE(Shown(L"Zelvan"));

    ClickTool(ACTION_TOGGLE_NAVIGATION);
    EXPECT_FALSE(IsWindowVisible(Tree()));
    ClickTool(ACTION_PRINT);
    EXPECT_THAT(TakeCalls(), ElementsAre(L"ExecuteRequest(PrintRequest, 3)"));

    dtm.texts[L"BUTTON_LABEL_CLOSE"] = L"Fermer";
    SetControls(FieldXml(L"5"));
    Notify(NOTIFY_DTM_INFO, L"<DTMInfo languageChanged='1'/>");
    EXPECT_TRUE(ShowsField(L"5"));
    EXPECT_FALSE(IsWindowVisible(Tree()));
    EXPECT_EQ(Send(Toolbar(), TB_BUTTONCOUNT), 2);
    ClickTool(ACTION_TOGGLE_NAVIGATION);
    EXPECT_TRUE(IsWindowVisible(Tree()));

    Click(Shown(L"Fermer"));
    EXPECT_FALSE(ui.Hwnd());
}

TEST_F(OnlineWindow, RebuildingLeaksNothing)
{
    Start();
    Notify(NOTIFY_LAYOUT_CHANGED);
    const int objects = CountGdiObjects();
    const size_t windows = FindWindows(ui.ControlWindow()).size();
    for (int count = 0; count < 5; ++count)
        Notify(NOTIFY_LAYOUT_CHANGED);
    EXPECT_EQ(CountGdiObjects(), objects);
    EXPECT_EQ(FindWindows(ui.ControlWindow()).size(), windows);
}

TEST_F(OnlineWindow, AViewThatFailsToLoadOrRefreshCanBeTriedAgain)
{
    dtm.layout = LayoutXml(EntryXml(1, L"A") + EntryXml(2, L"B"), ViewXml(1, FieldXml(L"1")));
    dtm.viewLayouts[2] = LayoutXml(L"", ViewXml(2, FieldXml(L"2")));
    Start();
    SetValues(L"<ControlData tag='2' value='read'/>");
    using Operation = standins::DtmOperation;
    for (const Operation operation : {Operation{"GetViewLayout"}, {"CancelParameterRequests"}, {"GetViewValues"}})
    {
        dtm.Fail(operation);
        SelectPage(2);
        EXPECT_EQ(dtm.calls.back().operation.Name(), operation.Name());
        dtm.Restore();
        SelectPage(1);
        EXPECT_TRUE(ShowsField(L"1"));
    }
    SelectPage(2);
    EXPECT_TRUE(Shown(L"read"));
}

// A DTM that cannot tell the device's state has not told that it is online.
TEST_F(OnlineWindow, StartsOfflineWhenTheDeviceStateCannotBeRead)
{
    for (const auto& makeUnreadable : UnreadableDtmInformation())
    {
        FramedControl control{OnlineServer};
        control.dtm->properties = dtm.properties;
        control.dtm->layout = dtm.layout;
        makeUnreadable(*control.dtm.Get());
        ASSERT_TRUE(control.Start());
        const HWND window = control.ControlWindow();
        EXPECT_EQ(TreeView_GetCount(FindWindows(window, WC_TREEVIEWW).at(0)), 2u);
        EXPECT_TRUE(FindText(window, L"Field 1"));
        const HWND field = FindWindows(window, WC_EDITW).at(0);
        EXPECT_TRUE(HasStyle(field, ES_READONLY));
        wchar_t state[64] = {};
        Send(FindWindows(window, STATUSCLASSNAMEW).at(0), SB_GETTEXTW, 0, state);
        EXPECT_STREQ(state, L"Disconnected");

        control.dtm->Restore();
        EXPECT_EQ(control.dtm->Notify(NOTIFY_DTM_INFO, L"<DTMInfo state='Online'/>"), S_OK);
        PumpMessages();
        EXPECT_FALSE(HasStyle(field, ES_READONLY));
    }
}

} // namespace
} // namespace zelvan::test
