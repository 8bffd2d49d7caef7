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
    SetFocus(Find(WC_EDITW));
    Notify(NOTIFY_DTM_INFO, L"<DTMInfo languageChanged='1'/>");
    EXPECT_TRUE(ShowsField(L"5"));
    EXPECT_FALSE(IsWindowVisible(Tree()));
    // The rebuild gives the focus to the tree, which would take the keys unseen while it is hidden.
    EXPECT_EQ(GetFocus(), Find(WC_EDITW));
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

// While a rebuild makes the areas and the view anew, they stand where they were made: the Close button at the left,
// fields without their labels, an identification without its lines. None of it may be seen, at any call to the DTM;
// once the rebuild is over the areas stand where they belong, and the control looks as it did, the same layout being
// laid out the same way.
TEST_F(OnlineWindow, ARebuildIsNotSeenUntilItIsLaidOut)
{
    // The end of the checks shows its status before it rebuilds. The same text, so that the status draws nothing.
    dtm.texts[L"ONLINE_CONSISTENCY_START"] = dtm.texts[L"ONLINE_CONSISTENCY_SUCCESS"] = L"Checking";
    using Operation = standins::DtmOperation;
    const struct
    {
        const char* name;
        std::optional<long> before;
        long id;
        std::wstring_view text;
        std::optional<Operation> failing;
    } cases[] = {
        {"the layout changed", {}, NOTIFY_LAYOUT_CHANGED, L"", {}},
        {"the online checks ended", NOTIFY_CONSISTENCY_START, NOTIFY_CONSISTENCY_END, L"success", {}},
        {"the language changed", {}, NOTIFY_DTM_INFO, L"<DTMInfo languageChanged='1'/>", {}},
        {"the layout cannot be read", {}, NOTIFY_LAYOUT_CHANGED, L"", Operation{"GetLayoutDescription"}},
    };
    const auto areaBounds = [this] {
        std::vector<RECT> bounds;
        for (HWND area = GetWindow(ui.ControlWindow(), GW_CHILD); area; area = GetWindow(area, GW_HWNDNEXT))
            bounds.push_back(Bounds(area));
        return bounds;
    };
    Start();
    const std::vector<RECT> laidOutAreas = areaBounds();
    const std::vector<COLORREF> laidOut = DrawnPicture(ui.Hwnd());
    for (const auto& [name, before, id, text, failing] : cases)
    {
        SCOPED_TRACE(name);
        if (before)
            Notify(*before);
        if (failing)
            dtm.Fail(*failing);
        const std::vector<COLORREF> shown = DrawnPicture(ui.Hwnd());
        size_t calls = 0;
        size_t callsThatFoundSomethingDrawn = 0;
        dtm.onCall = [&](const standins::DtmCall&) {
            ++calls;
            callsThatFoundSomethingDrawn += DrawnPicture(ui.Hwnd()) != shown;
        };
        EXPECT_EQ(dtm.Notify(id, text), S_OK);
        dtm.onCall = nullptr;
        dtm.Restore();
        EXPECT_GT(calls, 2u);
        EXPECT_EQ(callsThatFoundSomethingDrawn, 0u);
        EXPECT_TRUE(IsWindowVisible(ui.ControlWindow()));
        EXPECT_EQ(areaBounds(), laidOutAreas) << "drawn again before the areas are laid out";

        PumpMessages();
        EXPECT_TRUE(IsWindowVisible(CloseButton()));
        EXPECT_TRUE(DrawnPicture(ui.Hwnd()) == laidOut) << "the control is not drawn as it was laid out";
    }
}

// A frame of tabs hides the control when the user picks another tab, also while a slow DTM answers inside a rebuild.
// The frame's last word holds once the rebuild is over: hidden at any call, in either way, the control stays hidden,
// and shown again there, it is shown.
TEST_F(OnlineWindow, TheFramesLastWordOnShowingTheControlHoldsAfterARebuild)
{
    const struct
    {
        const char* name;
        std::optional<long> before;
        long id;
        std::wstring_view text;
    } rebuilds[] = {
        {"the layout changed", {}, NOTIFY_LAYOUT_CHANGED, L""},
        {"the online checks ended", NOTIFY_CONSISTENCY_START, NOTIFY_CONSISTENCY_END, L"success"},
        {"the language changed", {}, NOTIFY_DTM_INFO, L"<DTMInfo languageChanged='1'/>"},
    };
    Start();
    for (const auto& [name, before, id, text] : rebuilds)
    {
        SCOPED_TRACE(name);
        const auto rebuild = [&](const ShowingAtCall* showing) {
            if (before)
                Notify(*before);
            dtm.calls.clear();
            if (showing)
                showing->Arrange(ui);
            Notify(id, text);
            dtm.Restore();
            return dtm.calls.size();
        };
        const size_t calls = rebuild(nullptr);
        ASSERT_GT(calls, 2u);
        for (const ShowingAtCall& showing : ShowingsAtEachCall(calls))
        {
            SCOPED_TRACE(testing::PrintToString(showing));
            ASSERT_GE(rebuild(&showing), showing.call);
            EXPECT_EQ(IsWindowVisible(ui.ControlWindow()), showing.showsAgain);
            ui.ShowControl(true, showing.showing);
            PumpMessages();
            EXPECT_TRUE(IsWindowVisible(CloseButton()));
        }
    }
}

// The tree takes the keyboard from a field that a rebuild takes away, also from one whose layout selects no entry.
TEST_F(OnlineWindow, TheTreeTakesTheKeyboardFromAViewThatARebuildReplaces)
{
    Start();
    SetFocus(Find(WC_EDITW));
    dtm.layout = LayoutXml(L"", ViewXml(1, FieldXml(L"7")) + ViewXml(2, FieldXml(L"2")));
    Notify(NOTIFY_LAYOUT_CHANGED);
    EXPECT_EQ(GetFocus(), Tree());
}

TEST_F(OnlineWindow, TheFrameMayCloseTheControlInsideAnyCallOfARebuild)
{
    Start();
    Notify(NOTIFY_LAYOUT_CHANGED);
    const size_t count = dtm.calls.size();
    ASSERT_GT(count, 2u);
    for (size_t call = 1; call <= count; ++call)
    {
        SCOPED_TRACE(call);
        FramedControl control{OnlineServer};
        control.dtm->properties = dtm.properties;
        control.dtm->layout = dtm.layout;
        ASSERT_TRUE(control.Start());
        control.dtm->AtCall(call, [&] { EXPECT_TRUE(control.Close()); });
        EXPECT_EQ(control.dtm->Notify(NOTIFY_LAYOUT_CHANGED), S_OK);
        PumpMessages();
        EXPECT_FALSE(control.Hwnd());
        EXPECT_EQ(control.dtm->References(), 1u);
    }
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
