#include "framework/core/util/XmlNode.h"
#include "framework/dtmaccess/MethodProxy.h"
#include "tests/online/OnlineFixture.h"

namespace zelvan::test
{
namespace
{

class OnlineMethod : public OnlineFixture
{
protected:
    // A field with the value 0 and the button "Next".
    static std::wstring Page(const std::wstring& tag, const std::wstring& controls = {},
                             const std::wstring& values = {})
    {
        const std::wstring value = L" tag=\"" + tag + L"\" value='0'/>";
        return L"<Page clicked=''>" + LayoutXml(L"", ViewXml(1, FieldXml(tag) + controls + ButtonXml(L"Next"))) +
               L"<ControlData" + value + L"<Value" + value + values + L"</Page>";
    }

    void StartMethod()
    {
        Click(Shown(L"Calibrate"));
        Notify(NOTIFY_METHOD_PAGE, Page(L"p"));
        dtm.calls.clear();
    }

    // Presses the button, and answers the one that the DTM is told of, then the values.
    Texts SendPage()
    {
        dtm.calls.clear();
        Click(Shown(L"Next"));
        const XmlNode page = XmlNode::Parse(dtm.CallsOf("SendMethodPage").at(0).arguments.at(0));
        Texts answer;
        for (const auto* expression : {L"//@clicked", L"//Value/@value"})
        {
            for (const XmlNode& attribute : page.SelectAll(expression))
                answer.push_back(attribute.Value());
        }
        return answer;
    }

    void ExpectLocked(bool locked)
    {
        EXPECT_EQ(!IsWindowEnabled(Tree()), locked);
        EXPECT_EQ(!IsWindowEnabled(CloseButton()), locked);
        EXPECT_EQ(!ShowsToolbar(), locked);
    }
};

TEST_F(OnlineMethod, RunsFromTheButtonThroughItsPagesToTheEnd)
{
    Start();
    Notify(NOTIFY_METHOD_PAGE, Page(L"stray"));
    dtm.answers.startMethod = [](auto&, auto&) { return false; };
    Click(Shown(L"Calibrate"));
    ExpectLocked(false);

    // The tag would break a query, and the number is also the id of a parameter.
    const std::wstring tag = L"it's";
    const std::wstring page =
        Page(tag,
             L"<FdtTextControl tag='1'><Validator type='numericRange' min='0' max='9'/></FdtTextControl>"
             L"<FdtBitEnumeratedControl tag='b'><BitEnumerator value='4'/></FdtBitEnumeratedControl>"
             L"<FdtComboBoxControl tag='c'><Choice tag='open' caption='Open'/></FdtComboBoxControl>",
             L"<Value tag='1' value='3'/><Value tag='b' value=''/><Value tag='c' value=''/>");
    dtm.answers.startMethod = [&](auto&, auto&) { return SUCCEEDED(dtm.Notify(NOTIFY_METHOD_PAGE, page)); };
    Click(Shown(L"Calibrate"));
    EXPECT_EQ(dtm.Log({"StartMethod"}), Texts(2, L"StartMethod(ZelvanOnline.UICtrl, Calibrate)"));
    ExpectLocked(true);
    EXPECT_EQ(GetText(Find(WC_EDITW)), L"0");

    dtm.calls.clear();
    Enter(L"<&>");
    Enter(L"10", 1);
    Click(Find(WC_BUTTONW));
    SetFocus(Find(WC_COMBOBOXW));
    PressKey(VK_DOWN);
    Notify(NOTIFY_PARAMETER_CHANGED, L"1");
    Notify(NOTIFY_METHOD_PAGE_UPDATE, Page(L"stray"));
    Notify(NOTIFY_METHOD_PAGE_CLOSED);
    EXPECT_THAT(TakeCalls(), IsEmpty());
    EXPECT_THAT(SendPage(), ElementsAre(L"Next", L"<&>", L"3", L"4", L"open"));
    EXPECT_TRUE(IsReadOnly());

    Notify(NOTIFY_METHOD_PAGE, Page(L"second"));
    EXPECT_TRUE(ShowsField(L"second"));
    EXPECT_FALSE(IsReadOnly());
    SendPage();
    Notify(NOTIFY_METHOD_END);
    ExpectLocked(false);
    EXPECT_TRUE(ShowsField(L"1"));
    EXPECT_FALSE(IsReadOnly());
}

TEST_F(OnlineMethod, ACommandThatIsAnsweredWithTrueStartsPageMode)
{
    Start();
    for (const long command : {CMD_VALUE_WRITTEN, CMD_VIEW_REFRESHED})
    {
        SCOPED_TRACE(command);
        dtm.answers.sendCommand = [command](long code, auto&) { return code == command; };
        Enter(L"5");
        dtm.answers.sendCommand = [](long, auto&) { return false; };
        ExpectLocked(true);

        // The view stays, and what is typed there is written, not lost to the page that takes its place.
        dtm.calls.clear();
        ReplaceText(Find(WC_EDITW), L"6");
        Notify(NOTIFY_METHOD_PAGE_UPDATE, Page(L"1"));
        EXPECT_THAT(TakeCalls({"SetParameterValue", "SendCommand"}), ElementsAre(L"SetParameterValue(2, 1, 6)"));

        // What is typed on a page reaches neither the next page nor the device.
        ReplaceText(Find(WC_EDITW), L"7");
        Notify(NOTIFY_METHOD_PAGE_UPDATE, Page(L"1"));
        Notify(NOTIFY_METHOD_END);
        EXPECT_THAT(SendPage(), ElementsAre(L"Next", L"0"));
        Notify(NOTIFY_METHOD_PAGE, Page(L"1"));
        ReplaceText(Find(WC_EDITW), L"8");
        Notify(NOTIFY_METHOD_PAGE_CLOSED);
        EXPECT_THAT(TakeCalls({"SetParameterValue"}), IsEmpty());
        ExpectLocked(false);
        EXPECT_TRUE(Shown(L"Calibrate"));
    }
}

// A DTM may start a method in answer to the word of a refreshed view, while the user is on the tree. The tree goes off
// with the focus, and a view without an edit field has no place for it where a key does no harm: the user's next
// arrow key, meant for the tree, must not choose another entry of a list and write it.
TEST_F(OnlineMethod, ATreeThatGoesOffWithTheFocusDoesNotHandItToAList)
{
    SetControls(L"<FdtComboBoxControl tag='7'><Choice tag='a' caption='A'/><Choice tag='b' caption='B'/>"
                L"</FdtComboBoxControl>" +
                ButtonXml(L"Calibrate"));
    SetValues(L"<ControlData tag='7' value='a'/>");
    Start();
    SetFocus(Tree());
    dtm.answers.sendCommand = [](long code, auto&) { return code == CMD_VIEW_REFRESHED; };
    Notify(NOTIFY_VIEW_DATA_RELOAD);
    dtm.answers.sendCommand = [](long, auto&) { return false; };
    ExpectLocked(true);
    dtm.calls.clear();
    PressKey(VK_DOWN);
    EXPECT_THAT(TakeCalls({"SetParameterValue"}), IsEmpty());
}

TEST_F(OnlineMethod, APageSentInsideTheRefreshOfANotificationIsShownInPageMode)
{
    Start();
    bool answered = false;
    dtm.answers.sendCommand = [&](long code, auto&) {
        if (code != CMD_VIEW_REFRESHED || std::exchange(answered, true))
            return false;
        EXPECT_EQ(dtm.Notify(NOTIFY_METHOD_PAGE_UPDATE, Page(L"p")), S_OK);
        return true;
    };
    Notify(NOTIFY_VIEW_DATA_CHANGED);
    ExpectLocked(true);
    EXPECT_TRUE(ShowsField(L"p"));
    EXPECT_FALSE(ShowsField(L"1"));

    Notify(NOTIFY_METHOD_PAGE_CLOSED);
    ExpectLocked(false);
    EXPECT_TRUE(ShowsField(L"1"));
}

TEST_F(OnlineMethod, RebuildsWaitForTheEndAndThenHappenOnce)
{
    dtm.viewLayouts[1] = LayoutXml(L"", ViewXml(1, FieldXml(L"5") + ButtonXml(L"Calibrate")));
    Start();
    const auto rebuildsAfter = [&](const std::vector<long>& notifications) {
        StartMethod();
        for (const long id : notifications)
            Notify(id, L"<DTMInfo languageChanged='1'/>");
        EXPECT_THAT(TakeCalls(), IsEmpty());
        EXPECT_TRUE(ShowsField(L"p"));
        Notify(NOTIFY_METHOD_END);
        return TakeCalls({"GetLayoutDescription", "GetViewLayout"});
    };

    EXPECT_THAT(rebuildsAfter({NOTIFY_VIEW_CHANGED}), ElementsAre(L"GetViewLayout(2, 1)"));
    EXPECT_TRUE(ShowsField(L"5"));
    EXPECT_THAT(rebuildsAfter({NOTIFY_VIEW_CHANGED, NOTIFY_LAYOUT_CHANGED, NOTIFY_VIEW_CHANGED}),
                ElementsAre(L"GetLayoutDescription(2)"));
    EXPECT_THAT(rebuildsAfter({NOTIFY_DTM_INFO}), ElementsAre(L"GetLayoutDescription(2)"));
    EXPECT_THAT(rebuildsAfter({}), IsEmpty());
}

// The page waits for the user's answer, and the DTM for it: the phase shows its views when the method has ended. The
// method runs from the second page, which an end of the phase leaves for the first when it comes from nowhere.
TEST_F(OnlineMethod, TheConsistencyPhaseChangesNoViewDuringAMethod)
{
    const struct
    {
        const char* name;
        std::vector<std::pair<long, std::wstring>> notifications;
        bool progress;
        // The page that is shown after the method and the phase.
        std::wstring page;
    } cases[] = {
        {"a stray end of the check", {{NOTIFY_IDENTITY_CHECK_END, L""}}, false, L"first"},
        {"a stray end of the upload", {{NOTIFY_CONSISTENCY_END, L"success"}}, false, L"first"},
        {"a whole upload",
         {{NOTIFY_CONSISTENCY_START, L""}, {NOTIFY_CONSISTENCY_PROGRESS, L"30"}, {NOTIFY_CONSISTENCY_END, L"success"}},
         false,
         L"second"},
        {"the start of an upload",
         {{NOTIFY_CONSISTENCY_START, L""}, {NOTIFY_CONSISTENCY_PROGRESS, L"30"}},
         true,
         L"second"},
    };
    // The fields are named after the page and the layout, which each case changes.
    int layout = 0;
    const auto nextLayout = [&] {
        const std::wstring number = std::to_wstring(++layout);
        dtm.layout = LayoutXml(EntryXml(1, L"First") + EntryXml(2, L"Second"),
                               ViewXml(1, FieldXml(L"first " + number)) +
                                   ViewXml(2, FieldXml(L"second " + number) + ButtonXml(L"Calibrate")));
    };
    nextLayout();
    Start();
    for (const auto& [name, notifications, progress, page] : cases)
    {
        SCOPED_TRACE(name);
        SelectPage(2);
        StartMethod();
        nextLayout();
        for (const auto& [id, text] : notifications)
            Notify(id, text);
        EXPECT_TRUE(ShowsField(L"p"));
        EXPECT_FALSE(Shown(Key(L"ONLINE_CONSISTENCY_START")));
        ExpectLocked(true);

        Notify(NOTIFY_METHOD_END);
        EXPECT_FALSE(ShowsField(L"p"));
        EXPECT_EQ(Shown(Key(L"ONLINE_CONSISTENCY_INPROGRESS")) != nullptr, progress);
        EXPECT_EQ(IsWindowVisible(Tree()) == FALSE, progress);
        EXPECT_EQ(!ShowsToolbar(), progress);
        if (progress)
        {
            EXPECT_EQ(Send(Find(PROGRESS_CLASSW), PBM_GETPOS), 30);
            Notify(NOTIFY_CONSISTENCY_END, L"success");
        }
        EXPECT_TRUE(ShowsField(page + L" " + std::to_wstring(layout)));
        ExpectLocked(false);
    }
}

TEST_F(OnlineMethod, APhaseThatEndsDuringAMethodReturnsToTheViewFromBeforeThePhase)
{
    Start();
    SelectPage(2);
    // The DTM starts the method when the progress view is shown.
    dtm.answers.sendCommand = [](long code, auto&) { return code == CMD_VIEW_REFRESHED; };
    Notify(NOTIFY_CONSISTENCY_START);
    dtm.answers.sendCommand = [](long, auto&) { return false; };
    Notify(NOTIFY_METHOD_PAGE_UPDATE, Page(L"p"));
    Notify(NOTIFY_CONSISTENCY_END, L"success");
    EXPECT_TRUE(ShowsField(L"p"));
    ExpectLocked(true);

    Notify(NOTIFY_METHOD_PAGE_CLOSED);
    EXPECT_TRUE(ShowsField(L"2"));
    EXPECT_TRUE(IsWindowVisible(Tree()));
    ExpectLocked(false);
}

// The user comes back to the view that the method left, as the DTM has it by then, with the focus in it.
TEST_F(OnlineMethod, TheViewThatTheMethodLeftComesBackRebuilt)
{
    Start();
    for (const long rebuild : {NOTIFY_LAYOUT_CHANGED, NOTIFY_VIEW_CHANGED})
    {
        SCOPED_TRACE(rebuild);
        const std::wstring tag = L"new" + std::to_wstring(rebuild);
        const std::wstring controls = FieldXml(tag) + ButtonXml(L"Calibrate");
        StartMethod();
        SetControls(controls);
        dtm.viewLayouts[1] = LayoutXml(L"", ViewXml(1, controls));
        Notify(rebuild);
        Notify(NOTIFY_METHOD_END);

        EXPECT_TRUE(ShowsField(tag));
        EXPECT_FALSE(ShowsField(L"p"));
        EXPECT_EQ(TreeView_GetCount(Tree()), 2u);
        const HWND view = GetParent(Find(WC_EDITW));
        EXPECT_TRUE(GetFocus() == view || IsChild(view, GetFocus()));
    }
}

// The owner's view is out of sight behind the page, and the method needs the bus.
TEST_F(OnlineMethod, CyclicReadsPauseWhileAPageIsShown)
{
    dtm.properties[L"CyclicTimeInterval"] = Variant{L"50"};
    SetValues(L"<ControlData tag='1' parameterID='1' refreshing='1'/>");
    const auto reads = [&] { return dtm.Count("RequestParameterRead"); };
    Start();
    ASSERT_TRUE(PumpUntil([&] { return reads() >= 2; }));

    StartMethod();
    // Several periods pass, and a timer that is due ticks at the latest in the last round of messages.
    const DWORD start = GetTickCount();
    EXPECT_TRUE(PumpUntil([&] { return GetTickCount() - start > 200; }));
    PumpMessages();
    EXPECT_EQ(reads(), 0u);

    Notify(NOTIFY_METHOD_END);
    EXPECT_TRUE(ShowsField(L"1"));
    // One read comes with the refresh of the view.
    ASSERT_TRUE(PumpUntil([&] { return reads() >= 3; }));
}

TEST_F(OnlineMethod, ALevelReportedMeanwhileHoldsAfterTheEndButNotOnThePages)
{
    Start();
    StartMethod();
    SendPage();
    Notify(NOTIFY_DTM_INFO, L"<DTMInfo userLevel='maintenance'/>");
    EXPECT_TRUE(IsReadOnly());

    Notify(NOTIFY_METHOD_PAGE, Page(L"p"));
    Notify(NOTIFY_DTM_INFO, L"<DTMInfo userLevel='observer'/>");
    Notify(NOTIFY_DTM_INFO, L"<DTMInfo state='Online'/>");
    EXPECT_FALSE(IsReadOnly());
    Notify(NOTIFY_METHOD_END);
    EXPECT_TRUE(ShowsField(L"1"));
    EXPECT_TRUE(IsReadOnly());
}

TEST_F(OnlineMethod, ClosingIsRefusedAndAnEndDuringTheQuestionIsNotLost)
{
    Start();
    Click(Shown(L"Calibrate"));
    dtm.calls.clear();
    EXPECT_FALSE(ui.Close());
    EXPECT_THAT(TakeCalls(), ElementsAre(L"ShowMessage(1, ##ONLINEUI_MSGBOX_TITLE, ##ONLINEUI_CANNOT_CLOSE_UI)"));

    Click(Shown(L"Quit"));
    EXPECT_THAT(
        TakeCalls({"AskUser", "CloseUI"}),
        ElementsAre(L"AskUser(2, ##ONLINEUI_MSGBOX_TITLE, ##ONLINEUI_CANNOT_CLOSE_UI, 4, 6)", L"CloseUI(invoke-1)"));

    dtm.userAnswer = IDNO;
    dtm.Once("AskUser", [&] {
        Notify(NOTIFY_METHOD_END);
        ExpectLocked(true);
    });
    Click(Shown(L"Quit"));
    EXPECT_THAT(TakeCalls({"CloseUI"}), IsEmpty());
    ExpectLocked(false);
    EXPECT_TRUE(ui.Close());
}

// The DTM reports the end of a method or of the checks whether the window is there or not. A method that the DTM
// started by itself ends when its pages are closed, the other when the DTM ends it.
enum class Job
{
    Method,
    MethodOfTheDtm,
    Checks,
};

struct JobEnd
{
    const char* name;
    Job job;
    long notification;
    bool endsTheJob;
};

void PrintTo(const JobEnd& end, std::ostream* out)
{
    *out << end.name;
}

const JobEnd JobEnds[] = {
    {"MethodEnd", Job::Method, NOTIFY_METHOD_END, true},
    {"MethodPagesClosed", Job::Method, NOTIFY_METHOD_PAGE_CLOSED, false},
    {"MethodRefresh", Job::Method, NOTIFY_VIEW_DATA_CHANGED, false},
    {"DtmMethodPagesClosed", Job::MethodOfTheDtm, NOTIFY_METHOD_PAGE_CLOSED, true},
    {"DtmMethodEnd", Job::MethodOfTheDtm, NOTIFY_METHOD_END, false},
    {"ConsistencyEnd", Job::Checks, NOTIFY_CONSISTENCY_END, true},
    {"IdentityCheckEnd", Job::Checks, NOTIFY_IDENTITY_CHECK_END, true},
    {"ChecksMethodEnd", Job::Checks, NOTIFY_METHOD_END, false},
};

class OnlineJob : public OnlineMethod
{
protected:
    void StartJob(Job job)
    {
        switch (job)
        {
        case Job::Method: Click(Shown(L"Calibrate")); break;
        case Job::MethodOfTheDtm:
            dtm.answers.sendCommand = [](long code, auto&) { return code == CMD_VALUE_WRITTEN; };
            Enter(L"5");
            dtm.answers.sendCommand = [](long, auto&) { return false; };
            break;
        case Job::Checks:
            Notify(NOTIFY_CONSISTENCY_START);
            Notify(NOTIFY_CONSISTENCY_PROGRESS, L"10");
            break;
        }
    }

    // What the release stops or cancels, then its unregistration.
    Texts Release()
    {
        TakeCalls();
        EXPECT_TRUE(ui.PrepareToRelease());
        return TakeCalls({"ShowMessage", "StopMethod", "SendCommand", "UnregisterUI"});
    }

    static Texts ReleaseAfter(const JobEnd& end)
    {
        Texts expected{L"UnregisterUI(invoke-1, true)"};
        if (!end.endsTheJob)
            expected.insert(expected.begin(),
                            end.job == Job::Checks ? L"SendCommand(2, 1, CancelConsistencyUpload)" : L"StopMethod()");
        return expected;
    }
};

class OnlineRelease : public OnlineJob, public testing::WithParamInterface<JobEnd>
{
};

INSTANTIATE_TEST_SUITE_P(Ends, OnlineRelease, testing::ValuesIn(JobEnds),
                         [](const auto& info) { return info.param.name; });

TEST_P(OnlineRelease, AfterTheWindowHasGoneStopsOrCancelsOnlyWhatStillRuns)
{
    const JobEnd& end = GetParam();
    Start();
    StartJob(end.job);
    const HWND window = ui.ControlWindow();
    ui.DeactivateControl();
    ASSERT_FALSE(IsWindow(window));
    // The text is that of a consistency upload that succeeded; the other notifications take none.
    Notify(end.notification, L"success");

    EXPECT_EQ(Release(), ReleaseAfter(end));
    EXPECT_THAT(dtm.controls, IsEmpty());
}

// A method that wrote parameters ends behind the DTM's request to read the view again, and so may the checks: the end
// waits for its turn, which painting or a timer that is due puts off. The window may go before that turn, or inside
// the refresh, where the frame may let go of the control as well.
enum class WindowGoes
{
    BeforeTheTurn,
    InsideTheRefresh,
    InsideTheRefreshWithTheRelease,
};

class OnlineEndBehindARefresh : public OnlineJob, public testing::WithParamInterface<std::tuple<JobEnd, WindowGoes>>
{
};

void PrintTo(WindowGoes way, std::ostream* out)
{
    constexpr std::array names{"BeforeTheTurn", "InsideTheRefresh", "InsideTheRefreshWithTheRelease"};
    *out << names.at(static_cast<size_t>(way));
}

std::string NameOf(const testing::TestParamInfo<std::tuple<JobEnd, WindowGoes>>& info)
{
    return testing::PrintToString(std::get<0>(info.param)) + testing::PrintToString(std::get<1>(info.param));
}

INSTANTIATE_TEST_SUITE_P(Ends, OnlineEndBehindARefresh,
                         testing::Combine(testing::ValuesIn(JobEnds),
                                          testing::Values(WindowGoes::BeforeTheTurn, WindowGoes::InsideTheRefresh,
                                                          WindowGoes::InsideTheRefreshWithTheRelease)),
                         NameOf);

TEST_P(OnlineEndBehindARefresh, IsHeardWhenTheWindowGoesAndTheReleaseLeavesItBe)
{
    const auto& [end, way] = GetParam();
    Start();
    StartJob(end.job);
    const HWND window = ui.ControlWindow();
    bool wentInside = false;
    std::optional<Texts> released;
    if (way != WindowGoes::BeforeTheTurn)
        dtm.Once("GetViewValues", [&] {
            ui.DeactivateControl();
            wentInside = true;
            if (way == WindowGoes::InsideTheRefreshWithTheRelease)
                released = Release();
        });
    const size_t reads = dtm.Count("GetViewValues");
    EXPECT_EQ(dtm.Notify(NOTIFY_VIEW_DATA_CHANGED), S_OK);
    EXPECT_EQ(dtm.Notify(end.notification, L"success"), S_OK);
    if (way == WindowGoes::BeforeTheTurn)
    {
        ui.PutOffHeldBackNotifications();
        ASSERT_EQ(dtm.Count("GetViewValues"), reads) << "delivered at once";
        ui.DeactivateControl();
    }
    PumpMessages();
    ASSERT_EQ(wentInside, way != WindowGoes::BeforeTheTurn);
    ASSERT_FALSE(IsWindow(window));

    EXPECT_EQ(released ? *released : Release(), ReleaseAfter(end));
    EXPECT_THAT(dtm.controls, IsEmpty());
}

// What waited for the end of a method, the progress of the checks or a rebuild, goes with the jobs that end while the
// window is away: a window made anew shows none of it after the next method.
TEST_F(OnlineMethod, NothingHeldBackOutlivesJobsThatEndedWithoutTheWindow)
{
    Start();
    StartMethod();
    Notify(NOTIFY_CONSISTENCY_START);
    Notify(NOTIFY_CONSISTENCY_PROGRESS, L"30");
    Notify(NOTIFY_LAYOUT_CHANGED);
    ui.DeactivateControl();
    Notify(NOTIFY_CONSISTENCY_END, L"success");
    Notify(NOTIFY_METHOD_END);

    ui.ActivateControl();
    Start();
    ASSERT_TRUE(ShowsField(L"1"));
    StartMethod();
    Notify(NOTIFY_METHOD_END);
    EXPECT_THAT(TakeCalls({"GetLayoutDescription"}), IsEmpty()) << "a rebuild from the old window";
    EXPECT_FALSE(Shown(Key(L"ONLINE_CONSISTENCY_INPROGRESS"))) << "checks that ended long ago are shown as running";
    EXPECT_TRUE(IsWindowVisible(Tree()));
    EXPECT_TRUE(ShowsField(L"1"));
    ExpectLocked(false);
}

TEST_F(OnlineMethod, SurvivesAFailedStartAFailedSendAndABrokenPage)
{
    Start();
    dtm.Fail("StartMethod");
    Click(Shown(L"Calibrate"));
    ExpectLocked(false);

    dtm.Restore();
    Click(Shown(L"Calibrate"));
    Notify(NOTIFY_METHOD_PAGE, L"<Page");
    EXPECT_TRUE(IsReadOnly());

    Notify(NOTIFY_METHOD_PAGE, Page(L"p"));
    Enter(L"5");
    dtm.Fail("SendMethodPage");
    SendPage();
    EXPECT_EQ(dtm.Log().size(), 1u);
    dtm.Restore();
    EXPECT_THAT(SendPage(), ElementsAre(L"Next", L"5"));

    Notify(NOTIFY_METHOD_PAGE, L"<Page");
    EXPECT_FALSE(ShowsField(L"p"));
    Notify(NOTIFY_METHOD_END);
    ExpectLocked(false);
    EXPECT_FALSE(IsReadOnly());
}

// The level that a page needs is for the page's own view. Without one the owner's view is still on screen.
TEST_F(OnlineMethod, APageWithoutAViewLeavesTheOwnersViewAsTheDtmHasIt)
{
    const std::wstring view = L"<GenericView>" + FieldXml(L"p") + ButtonXml(L"Next") + L"</GenericView>";
    const struct
    {
        const char* name;
        std::wstring page;
    } cases[] = {
        {"a view without an id", L"<Page>" + LayoutXml(L"", view) + L"</Page>"},
        {"the first id on the navigation area",
         L"<Page><UILayoutDescription><NavigationArea viewId='1'/><ApplicationArea><GenericView viewId='1'>" +
             FieldXml(L"p") + L"</GenericView></ApplicationArea></UILayoutDescription></Page>"},
    };
    dtm.info = L"<DTMInfo state='Online' userLevel='observer'/>";
    Start();
    for (const auto& [name, page] : cases)
    {
        SCOPED_TRACE(name);
        // An observer cannot start a method, but the DTM can.
        dtm.answers.sendCommand = [](long code, auto&) { return code == CMD_VIEW_REFRESHED; };
        Notify(NOTIFY_VIEW_DATA_RELOAD);
        dtm.answers.sendCommand = [](long, auto&) { return false; };
        Notify(NOTIFY_METHOD_PAGE_UPDATE, page);
        EXPECT_TRUE(ShowsField(L"1"));
        EXPECT_FALSE(ShowsField(L"p"));
        EXPECT_TRUE(IsReadOnly());

        Notify(NOTIFY_METHOD_PAGE_UPDATE, Page(L"p"));
        EXPECT_TRUE(ShowsField(L"p"));
        EXPECT_FALSE(IsReadOnly());
        Notify(NOTIFY_METHOD_PAGE_CLOSED);
        EXPECT_TRUE(ShowsField(L"1"));
        EXPECT_TRUE(IsReadOnly());
    }
}

// A page is shown as a view of its own: nothing else in it may take the place of the owner's views or entries, which
// would outlast the method.
TEST_F(OnlineMethod, APageChangesNoViewAndNoEntryOfTheOwner)
{
    const std::wstring next = ButtonXml(L"Next");
    const std::wstring secondView = L"<GenericView viewId='2'>" + FieldXml(L"p") + L"</GenericView>";
    const struct
    {
        const char* name;
        std::wstring page;
        bool shown;
    } cases[] = {
        {"the first id on the navigation area",
         L"<Page><UILayoutDescription><NavigationArea viewId='1'/><ApplicationArea><GenericView viewId='1'>" + next +
             L"</GenericView></ApplicationArea></UILayoutDescription></Page>",
         false},
        {"a second view", L"<Page>" + LayoutXml(L"", ViewXml(1, next) + secondView) + L"</Page>", true},
        {"entries of its own", L"<Page>" + LayoutXml(EntryXml(2, L"Step"), ViewXml(1, next)) + L"</Page>", true},
        {"a hidden tree",
         L"<Page><UILayoutDescription><NavigationArea hide='1'/><ApplicationArea>" + ViewXml(1, next) +
             L"</ApplicationArea></UILayoutDescription></Page>",
         true},
    };
    Start();
    for (const auto& [name, page, shown] : cases)
    {
        SCOPED_TRACE(name);
        Click(Shown(L"Calibrate"));
        Notify(NOTIFY_METHOD_PAGE, page);
        EXPECT_EQ(Shown(L"Next") != nullptr, shown);
        Notify(NOTIFY_METHOD_END);

        EXPECT_FALSE(Shown(L"Next"));
        EXPECT_TRUE(Shown(L"Calibrate"));
        EXPECT_TRUE(IsWindowVisible(Tree()));
        EXPECT_EQ(TreeView_GetCount(Tree()), 2u);
        SelectPage(2);
        EXPECT_TRUE(ShowsField(L"2"));
        EXPECT_FALSE(ShowsField(L"p"));
        SelectPage(1);
    }
}

// The operations that ZelvanOnline has no way to.
TEST(OnlineMethodProxy, TellsOfButtonsSwitchesOkAndStops)
{
    HostedUI ui;
    CMethodProxy proxy;
    proxy.Init(ui.controller, ui.dtm->Unknown(), ui.model);
    EXPECT_FALSE(proxy.PageHasButton());
    EXPECT_FALSE(proxy.ShowMethodPage(LayoutXml(L"", ViewXml(1))));
    EXPECT_FALSE(proxy.PageHasButton());

    proxy.StartMethod(L"request");
    EXPECT_TRUE(proxy.ShowMethodPage(LayoutXml(L"", ViewXml(1, L"<FdtButtonControl tag='ok'/>"))));
    EXPECT_TRUE(proxy.PageHasButton());
    for (const bool enable : {false, true})
    {
        proxy.EnableOkButton(enable);
        EXPECT_EQ(IsWindowEnabled(ui.Find(WC_BUTTONW)) != FALSE, enable);
    }

    proxy.StopMethod();
    EXPECT_FALSE(proxy.IsMethodRunning());
    EXPECT_EQ(ui.dtm->Count("StopMethod"), 1u);
}

} // namespace
} // namespace zelvan::test
