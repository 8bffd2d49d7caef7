#include "tests/online/OnlineFixture.h"

namespace zelvan::test
{
namespace
{

class OnlineConsistency : public OnlineFixture
{
protected:
    // The text is looked up by its resource key, so a wrong phase text fails even if the bar's
    // position is right.
    void ExpectProgress(const std::wstring& key, int percent)
    {
        SCOPED_TRACE(key);
        EXPECT_TRUE(Shown(Key(key)));
        EXPECT_EQ(Send(Find(PROGRESS_CLASSW), PBM_GETPOS), percent);
        EXPECT_FALSE(IsWindowVisible(Tree()));
        EXPECT_FALSE(ShowsToolbar());
    }

    void ExpectPhaseOver(const std::wstring& field)
    {
        EXPECT_TRUE(ShowsField(field));
        EXPECT_TRUE(IsWindowVisible(Tree()));
        EXPECT_TRUE(ShowsToolbar());
    }

    const std::wstring failureText = Key(L"ERROR_CREATING_ONLINE_CONSISTENCY");
    // Built from failureText, which has to stay declared above it because members are initialized
    // in the order of their declaration.
    const std::wstring failureCommand = L"SendCommand(2, 11, " + failureText + L")";
};

TEST_F(OnlineConsistency, APropertyThatIsAbsentStartsTheChecks)
{
    dtm.properties.erase(L"IsConsistencyUploadNeeded");
    ASSERT_TRUE(ui.Start());
    EXPECT_EQ(TakeCalls().back(), L"SendCommand(2, 0, )");
    ExpectProgress(L"ONLINE_CONSISTENCY_LOADING", 0);

    Notify(NOTIFY_IDENTITY_CHECK_START);
    ExpectProgress(L"ONLINE_CHECKING_IDENTITY_START", 0);
    Notify(NOTIFY_CONSISTENCY_START);
    ExpectProgress(L"ONLINE_CONSISTENCY_START", 0);
    Notify(NOTIFY_CONSISTENCY_PROGRESS, L"40");
    // A text that is no number leaves the bar at 40. The two notifications after it change neither
    // text nor position, and the view change reaches the DTM with no call while the checks run.
    Notify(NOTIFY_CONSISTENCY_PROGRESS, L"much");
    Notify(NOTIFY_CONSISTENCY_LOADING);
    Notify(NOTIFY_VIEW_CHANGED);
    ExpectProgress(L"ONLINE_CONSISTENCY_INPROGRESS", 40);
    EXPECT_THAT(TakeCalls(), IsEmpty());

    // The layout changes before the end, so field 5 can only appear if the end reads the layout
    // again.
    SetControls(FieldXml(L"5"));
    Notify(NOTIFY_CONSISTENCY_END, L"success");
    ExpectPhaseOver(L"5");
}

// Only an answer that says no spares the device its checks, whether the DTM writes it as a boolean or as a text.
TEST_F(OnlineConsistency, OnlyAClearNoSkipsTheChecks)
{
    const auto boolean = [](VARIANT_BOOL value) { return Variant{VARIANT{.vt = VT_BOOL, .boolVal = value}}; };
    const struct
    {
        const char* name;
        Variant answer;
        bool checked;
    } cases[] = {
        {"VARIANT_TRUE", boolean(VARIANT_TRUE), true}, {"VARIANT_FALSE", boolean(VARIANT_FALSE), false},
        {"minus one", Variant{L"-1"}, true},           {"True", Variant{L"True"}, true},
        {"FALSE", Variant{L"FALSE"}, false},           {"a word without meaning", Variant{L"maybe"}, true},
    };
    for (const auto& [name, answer, checked] : cases)
    {
        SCOPED_TRACE(name);
        // A new control for each case, since the properties must be set before the start and the
        // count below must begin at zero.
        FramedControl control{OnlineServer};
        control.dtm->properties[L"IsIdentityCheckNeeded"] = answer;
        control.dtm->properties[L"IsConsistencyUploadNeeded"] = answer;
        EXPECT_NO_THROW(EXPECT_TRUE(control.Start()));
        EXPECT_EQ(std::ranges::count(control.dtm->Log({"SendCommand"}), L"SendCommand(2, 0, )"), checked ? 1 : 0);
        // at(0) throws without a progress bar, so the bar has to exist even when the checks are
        // skipped; only its visibility differs.
        EXPECT_EQ(IsWindowVisible(FindWindows(control.ControlWindow(), PROGRESS_CLASSW).at(0)) != FALSE, checked);
    }
}

TEST_F(OnlineConsistency, EveryEndRebuildsAndReturnsToTheViewFromBefore)
{
    Start();
    // Page 2 rather than the first, so that a return to the default page would be noticed.
    SelectPage(2);
    const std::pair<long, std::wstring> ends[] = {{NOTIFY_CONSISTENCY_END, L"success"},
                                                  {NOTIFY_CONSISTENCY_END, L"error"},
                                                  {NOTIFY_CONSISTENCY_END, L"Error"},
                                                  {NOTIFY_IDENTITY_CHECK_END, L""}};
    for (const auto& [id, text] : ends)
    {
        SCOPED_TRACE(text);
        Notify(NOTIFY_CONSISTENCY_START);
        ExpectProgress(L"ONLINE_CONSISTENCY_START", 0);
        dtm.calls.clear();
        Notify(id, text);
        ExpectPhaseOver(L"2");

        Texts expected{L"GetLayoutDescription(2)"};
        // The comparison is case-sensitive: "error" gives the message, then the failure command,
        // then the rebuild, while "Error" gives the rebuild alone, as "success" does.
        if (text == L"error")
            expected.insert(expected.begin(),
                            {L"ShowMessage(0, ##ONLINEUI_MSGBOX_TITLE, " + failureText + L")", failureCommand});
        Texts calls = TakeCalls({"ShowMessage", "SendCommand", "GetLayoutDescription"});
        // This command may be sent or not; it is dropped so that it does not affect the
        // comparison.
        std::erase(calls, L"SendCommand(2, 12)");
        EXPECT_EQ(calls, expected);
    }
}

TEST_F(OnlineConsistency, ThePhaseEndsWithoutServicesAndWhenItsRebuildFails)
{
    // With no services to show a message, the failure command must still be sent and the phase
    // must still end.
    dtm.Withhold<IDtmUIServices>();
    Start();
    Notify(NOTIFY_CONSISTENCY_START);
    Notify(NOTIFY_CONSISTENCY_END, L"error");
    ExpectPhaseOver(L"1");
    EXPECT_THAT(TakeCalls(), Contains(failureCommand));

    Notify(NOTIFY_CONSISTENCY_START);
    // The rebuild fails, so the old view with field 1 has to come back, and the next phase must
    // start again from 0.
    dtm.Fail("GetLayoutDescription");
    Notify(NOTIFY_CONSISTENCY_END, L"success");
    ExpectPhaseOver(L"1");
    Notify(NOTIFY_CONSISTENCY_START);
    ExpectProgress(L"ONLINE_CONSISTENCY_START", 0);
}

TEST_F(OnlineConsistency, ClosingCancelsARunningUploadWhateverElseFails)
{
    Start();
    Notify(NOTIFY_CONSISTENCY_START);
    Notify(NOTIFY_CONSISTENCY_PROGRESS, L"10");
    dtm.calls.clear();
    // The failing call comes before the upload's cancellation in the expected order, so an early
    // exit there would leave out both the cancellation and the unregistration.
    dtm.Fail("CancelParameterRequests");
    Click(CloseButton());
    EXPECT_FALSE(ui.Hwnd());
    EXPECT_THAT(TakeCalls(),
                ElementsAre(L"CloseUI(invoke-1)", L"CancelParameterRequests(0)",
                            L"SendCommand(2, 1, CancelConsistencyUpload)", L"UnregisterUI(invoke-1, true)"));
}

TEST_F(OnlineConsistency, TheCacheUnloadsAnOldViewButNeverTheProgressView)
{
    dtm.layout = LayoutXml(EntryXml(1, L"A") + EntryXml(2, L"B") + EntryXml(3, L"C"),
                           ViewXml(1, FieldXml(L"1")) + ViewXml(2) + ViewXml(3));
    dtm.viewLayouts[1] = LayoutXml(L"", ViewXml(1, FieldXml(L"1")));
    Start();
    // One whole phase first, so that the progress view is already there and goes as long unused as
    // view 1 does.
    Notify(NOTIFY_CONSISTENCY_START);
    Notify(NOTIFY_CONSISTENCY_END, L"success");
    const HWND field = Find(WC_EDITW);
    // Selects 2, 3, 2, 3 and so on, twenty times, so view 1 is unloaded although only two other
    // pages are visited.
    for (int count = 0; count < 20; ++count)
        SelectPage(2 + count % 2);
    EXPECT_FALSE(IsWindow(field));

    SelectPage(1);
    EXPECT_TRUE(ShowsField(L"1"));
    Notify(NOTIFY_CONSISTENCY_START);
    ExpectProgress(L"ONLINE_CONSISTENCY_START", 0);
    // View 1 is fetched again once, on its return. Views 2 and 3 stayed loaded throughout, and the
    // progress view is never asked of the DTM.
    EXPECT_THAT(TakeCalls({"GetViewLayout"}), ElementsAre(L"GetViewLayout(2, 1)"));
}

} // namespace
} // namespace zelvan::test
