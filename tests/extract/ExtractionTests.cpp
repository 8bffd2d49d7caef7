// Uploading and resetting the datalogger.
#include "tests/extract/ExtractUI.h"

namespace zelvan::test
{
namespace
{

using namespace testing;

class Extraction : public TestWithParam<Container>
{
protected:
    ExtractUI ui{GetParam()};
    standins::StandInDtm& dtm = *ui.dtm.Get();
};

INSTANTIATE_TEST_SUITE_P(Containers, Extraction, Values(Container::Ours, Container::Wine),
                         [](const auto& info) { return info.param == Container::Ours ? "Ours" : "Wine"; });

TEST_P(Extraction, UploadRunsToSuccessFailureOrCancellation)
{
    ASSERT_TRUE(ui.Start(UploadFunction));
    EXPECT_EQ(dtm.CallsOf("RegisterUI").at(0).arguments.at(0), L"ZelvanLogExtract.UICtrl.Upload");
    EXPECT_TRUE(ui.Shows(IDC_EXTRACT_PATH));
    EXPECT_FALSE(ui.Shows(IDC_VIEW_PATH));
    EXPECT_EQ(ui.EnabledButtons(), "Browse Reset");
    EXPECT_EQ(ui.Status(), L"");

    ui.Upload();
    EXPECT_THAT(dtm.Log({"StartUpload"}), ElementsAre(L"StartUpload(C:\\logs\\valve.dfg)"));
    EXPECT_EQ(ui.Status(), L"DLE_UPLOAD_STATUS_IN_PROGRESS");
    EXPECT_EQ(ui.EnabledButtons(), "Cancel");
    // Upload goes off with the focus and hands it to Cancel.
    EXPECT_EQ(GetFocus(), ui.Item(IDC_EXTRACT_CANCEL));
    dtm.Notify(NOTIFY_UPLOAD_PROGRESS, L"127");
    EXPECT_EQ(dtm.Notify(NOTIFY_UPLOAD_PROGRESS, L"half"), E_FAIL);
    EXPECT_EQ(ui.Progress(), 127);
    dtm.Notify(NOTIFY_UPLOAD_SUCCEEDED, L"C:\\written.dfg");
    EXPECT_EQ(ui.Status(), L"DLE_UPLOAD_STATUS_SUCEESS");
    EXPECT_EQ(ui.Progress(), 254);
    EXPECT_EQ(ui.EnabledButtons(), "Browse Upload Reset");
    EXPECT_EQ(ui.Text(IDC_VIEW_PATH), L"C:\\written.dfg");
    // Not on to Reset, which the next key would start.
    EXPECT_EQ(GetFocus(), ui.Item(IDC_EXTRACT_PATH));

    ui.Upload();
    dtm.Notify(NOTIFY_UPLOAD_FAILED);
    EXPECT_EQ(ui.Status(), L"DLE_UPLOAD_STATUS_FAILED");
    EXPECT_EQ(ui.Progress(), 0);
    EXPECT_EQ(ui.EnabledButtons(), "Browse Upload Reset");

    ui.Upload();
    dtm.Fail("CancelUpload");
    Click(ui.Item(IDC_EXTRACT_CANCEL));
    EXPECT_EQ(ui.Status(), L"DLE_UPLOAD_STATUS_CANCEL_FAILED");
    dtm.Restore();
    Click(ui.Item(IDC_EXTRACT_CANCEL));
    EXPECT_EQ(ui.Status(), L"DLE_UPLOAD_STATUS_CANCEL_IN_PROGRESS");
    EXPECT_EQ(ui.EnabledButtons(), "Cancel");
    dtm.Notify(NOTIFY_UPLOAD_CANCELLED);
    EXPECT_EQ(ui.Status(), L"DLE_UPLOAD_STATUS_CANCELLED");

    dtm.answers.startUpload = [](const std::wstring&) { return false; };
    ui.Upload();
    EXPECT_EQ(ui.Status(), L"DLE_UPLOAD_STATUS_FAILED");
    EXPECT_EQ(ui.EnabledButtons(), "Browse Upload Reset");

    const size_t cancellations = dtm.Count("CancelUpload");
    EXPECT_TRUE(ui.Close());
    EXPECT_EQ(dtm.Count("CancelUpload"), cancellations) << "no upload was running";
}

// Keyboard only. The button that the user pressed goes off, and so does Cancel at the end of the upload: the focus
// goes to the path, where a key that the user meant for the button before, such as a second press or a cancellation
// just too late, does nothing. Least of all does it start the reset, which erases the device's datalogger unasked.
TEST_P(Extraction, NoKeyAfterAnUploadOrAResetErasesTheDatalogger)
{
    using Step = std::function<void(ExtractUI&)>;
    const Step nothing = [](ExtractUI&) {};
    const auto notify = [](long id) { return [id](ExtractUI& ui) { ui.dtm->Notify(id, ExtractUI::Path); }; };
    const struct
    {
        const char* name;
        int button;
        Step before;
        int focusedWhileRunning;
        Step end;
        size_t resets;
    } cases[] = {
        {"upload, success", IDC_EXTRACT_UPLOAD, nothing, IDC_EXTRACT_CANCEL, notify(NOTIFY_UPLOAD_SUCCEEDED), 0},
        {"upload, failure", IDC_EXTRACT_UPLOAD, nothing, IDC_EXTRACT_CANCEL, notify(NOTIFY_UPLOAD_FAILED), 0},
        {"upload, cancelled", IDC_EXTRACT_UPLOAD, nothing, IDC_EXTRACT_CANCEL,
         [](ExtractUI& ui) {
             PressKey(VK_SPACE);
             EXPECT_EQ(ui.dtm->Count("CancelUpload"), 1u);
             ui.dtm->Notify(NOTIFY_UPLOAD_CANCELLED);
         },
         0},
        {"upload that does not start", IDC_EXTRACT_UPLOAD,
         [](ExtractUI& ui) { ui.dtm->answers.startUpload = [](const std::wstring&) { return false; }; },
         IDC_EXTRACT_PATH, nothing, 0},
        {"reset, success", IDC_EXTRACT_RESET, nothing, IDC_EXTRACT_PATH, notify(NOTIFY_RESET_SUCCEEDED), 1},
        {"reset, failure", IDC_EXTRACT_RESET, nothing, IDC_EXTRACT_PATH, notify(NOTIFY_RESET_FAILED), 1},
    };
    for (const auto& [name, button, before, focusedWhileRunning, end, resets] : cases)
    {
        SCOPED_TRACE(name);
        ExtractUI ui{GetParam()};
        before(ui);
        ASSERT_TRUE(ui.Start(UploadFunction));
        SetText(ui.Item(IDC_EXTRACT_PATH), ExtractUI::Path);
        SetFocus(ui.Item(button));
        PressKey(VK_SPACE);
        EXPECT_EQ(GetFocus(), ui.Item(focusedWhileRunning));
        end(ui);
        EXPECT_EQ(ui.EnabledButtons(), "Browse Upload Reset");
        EXPECT_EQ(GetFocus(), ui.Item(IDC_EXTRACT_PATH));

        for (const BYTE again : {VK_SPACE, VK_RETURN, VK_SPACE})
            PressKey(again);
        EXPECT_EQ(ui.dtm->Count("ResetDatalogger"), resets);
        EXPECT_EQ(ui.dtm->Count("StartUpload"), button == IDC_EXTRACT_UPLOAD ? 1u : 0u);
        EXPECT_EQ(GetFocus(), ui.Item(IDC_EXTRACT_PATH));
    }
}

TEST_P(Extraction, ResetRunsToSuccessOrFailure)
{
    ASSERT_TRUE(ui.Start(UploadFunction));
    for (const auto& [end, status] : {std::pair{NOTIFY_RESET_FAILED, L"DLE_RESET_STATUS_FAILED"},
                                      std::pair{NOTIFY_RESET_SUCCEEDED, L"DLE_RESET_STATUS_SUCEESS"}})
    {
        Click(ui.Item(IDC_EXTRACT_RESET));
        EXPECT_EQ(ui.Status(), L"DLE_RESET_STATUS_IN_PROGRESS");
        EXPECT_EQ(ui.EnabledButtons(), "");
        dtm.Notify(end);
        EXPECT_EQ(ui.Status(), status);
        EXPECT_EQ(ui.EnabledButtons(), "Browse Reset");
    }
    EXPECT_EQ(dtm.Count("ResetDatalogger"), 2u);
}

TEST_P(Extraction, ButtonsFollowStateUserLevelAndPrivateDialogs)
{
    dtm.info = L"<DTMInfo state='Offline' userLevel='maintenance' isPrivateDialogEnabled='1'/>";
    ASSERT_TRUE(ui.Start(UploadFunction));
    EXPECT_EQ(ui.EnabledButtons(), "");

    const std::pair<std::wstring, std::string> steps[] = {
        {L"state='GoingOnline'", "Browse Reset"},        {L"state='online'", ""},
        {L"state='CommunicationSet'", "Browse Reset"},   {L"userLevel='observer'", ""},
        {L"userLevel='operator'", "Browse Reset"},       {L"state='GoingOffline' isPrivateDialogEnabled='0'", "Reset"},
        {L"isPrivateDialogEnabled='1'", "Browse Reset"}, {L"isPrivateDialogEnabled='0'", "Reset"},
    };
    for (const auto& [attributes, buttons] : steps)
    {
        ui.Inform(attributes);
        EXPECT_EQ(ui.EnabledButtons(), buttons) << PrintToString(attributes);
    }
}

TEST_P(Extraction, LanguageChangeRenewsTheTextsAndKeepsTheUploadGoing)
{
    ASSERT_TRUE(ui.Start(UploadFunction));
    const HWND upload = ui.Item(IDC_EXTRACT_UPLOAD);
    ui.Upload();
    dtm.uploadRunning = true;

    dtm.answers.getText = [](const std::wstring& key) { return L"de:" + key; };
    ui.Inform(L"languageChanged='1'");
    EXPECT_FALSE(ui.CloseButton());
    for (const std::wstring key : {L"BUTTON_LABEL_CLOSE", L"DLE_FILE_LABEL", L"DLE_BROWSE_BUTTON", L"DLE_UPLOAD_BUTTON",
                                   L"DLE_CANCEL_BUTTON", L"DLE_RESET_BUTTON"})
        EXPECT_TRUE(FindText(ui.ControlWindow(), L"de:" + key)) << PrintToString(key);
    EXPECT_EQ(FindText(ui.ControlWindow(), L"de:DLE_UPLOAD_BUTTON"), upload);
    EXPECT_EQ(ui.EnabledButtons(), "Cancel");

    dtm.Notify(NOTIFY_UPLOAD_SUCCEEDED, ExtractUI::Path);
    EXPECT_EQ(ui.EnabledButtons(), "Browse Reset");
}

TEST_P(Extraction, WithoutTheDataloggerInterfaceEverythingFails)
{
    dtm.Withhold<IDataloggerAccess>();
    ASSERT_TRUE(ui.Start(UploadFunction));
    ui.Upload();
    EXPECT_EQ(ui.Status(), L"DLE_UPLOAD_STATUS_FAILED");
    Click(ui.Item(IDC_EXTRACT_RESET));
    EXPECT_EQ(ui.Status(), L"DLE_RESET_STATUS_FAILED");
    EXPECT_EQ(ui.EnabledButtons(), "Browse Upload Reset");

    SetText(ui.Item(IDC_VIEW_PATH), ExtractUI::Path);
    ui.ShowFileView();
    EXPECT_EQ(ui.Text(IDC_VIEW_TEXT), L"DLV_FAIL_TO_DISPLAY_FILE");
}

// The datalogger interface is found through the requests interface, so a DTM without that is never asked at all.
TEST(ExtractionPage, WithoutTheRequestsInterfaceTheDataloggerIsNotAsked)
{
    ExtractUI ui;
    ui.dtm->Withhold<IDtmUIRequests>();
    ASSERT_TRUE(ui.Start(UploadFunction));
    ui.Upload();
    EXPECT_EQ(ui.Status(), L"DLE_UPLOAD_STATUS_FAILED");
    Click(ui.Item(IDC_EXTRACT_RESET));
    EXPECT_EQ(ui.Status(), L"DLE_RESET_STATUS_FAILED");
    SetText(ui.Item(IDC_VIEW_PATH), ExtractUI::Path);
    ui.ShowFileView();
    EXPECT_EQ(ui.Text(IDC_VIEW_TEXT), L"DLV_FAIL_TO_DISPLAY_FILE");
    EXPECT_THAT(ui.dtm->Log({"IsUploadRunning", "StartUpload", "ResetDatalogger", "GetFileText"}), IsEmpty());
}

TEST_P(Extraction, CloseCancelsTheUploadAndLetsTheDllGo)
{
    ASSERT_TRUE(ui.Start(UploadFunction));
    ui.Upload();
    const HWND close = ui.CloseButton();
    EXPECT_GT(ScreenRect(close).left, ScreenRect(ui.Item(IDC_EXTRACT_RESET)).left);
    dtm.calls.clear();
    dtm.Once("CancelUpload", [&] { dtm.Notify(NOTIFY_UPLOAD_CANCELLED); });
    dtm.Once("CloseUI", [&] { EXPECT_FALSE(IsWindowEnabled(close)); });
    Click(close);

    // The frame's PrepareToRelease cancels again, since the page has not heard of the end yet.
    EXPECT_THAT(dtm.Log(), ElementsAre(L"CancelUpload()", L"CloseUI(invoke-1)", L"CancelUpload()",
                                       L"UnregisterUI(invoke-1, true)"));
    EXPECT_FALSE(ui.Hwnd());
    EXPECT_EQ(dtm.References(), 1u);
    CoFreeUnusedLibrariesEx(0, 0);
    EXPECT_FALSE(GetModuleHandleW(ServerPath(ExtractServer).c_str()));

    ExtractUI again{GetParam()};
    ASSERT_TRUE(again.Start(UploadFunction));
    EXPECT_EQ(again.EnabledButtons(), "Browse Reset");
}

TEST_P(Extraction, ViewFunctionOpensTheFileViewWithoutBack)
{
    dtm.info = L"<DTMInfo state='Online' isPrivateDialogEnabled='0'/>";
    ASSERT_TRUE(ui.Start(ViewFunction));
    EXPECT_EQ(dtm.CallsOf("RegisterUI").at(0).arguments.at(0), L"ZelvanLogExtract.UICtrl.View");
    EXPECT_TRUE(FindText(ui.ControlWindow(), L"DLV_FILE_LABEL"));
    EXPECT_EQ(FindText(ui.ControlWindow(), L"DLV_BROWSE_BUTTON"), ui.Item(IDC_VIEW_BROWSE));
    EXPECT_FALSE(IsWindowEnabled(ui.Item(IDC_VIEW_BROWSE)));
    EXPECT_FALSE(ui.Shows(IDC_VIEW_BACK));
    EXPECT_FALSE(ui.Shows(IDC_EXTRACT_PATH));
    EXPECT_THAT(dtm.Log({"GetFileText", "IsUploadRunning"}), IsEmpty());
}

// The tree of the pages is hidden, and a key that went to it would change the page unseen. The focus starts on the
// page's path, where a key does no harm, comes back there after a rebuild, and Tab leads from it through the page to
// Close.
TEST(ExtractionPage, TheKeysStartOnThePathAndNeverGoToTheHiddenTree)
{
    const struct
    {
        long function;
        int path;
    } cases[] = {{UploadFunction, IDC_EXTRACT_PATH}, {ViewFunction, IDC_VIEW_PATH}};
    for (const auto& [function, path] : cases)
    {
        SCOPED_TRACE(function);
        ExtractUI ui;
        ASSERT_TRUE(ui.Start(function));
        const auto expectOnThePath = [&] {
            EXPECT_EQ(GetFocus(), ui.Item(path));
            PressKey(VK_DOWN);
            PressKey(VK_UP);
            EXPECT_TRUE(ui.Shows(path));
        };
        expectOnThePath();
        EXPECT_EQ(ui.dtm->Notify(NOTIFY_LAYOUT_CHANGED, L""), S_OK);
        expectOnThePath();
        ui.Inform(L"languageChanged='1'");
        expectOnThePath();
    }

    ExtractUI ui;
    ASSERT_TRUE(ui.Start(UploadFunction));
    for (const HWND stop : {ui.Item(IDC_EXTRACT_BROWSE), ui.Item(IDC_EXTRACT_RESET), ui.CloseButton()})
    {
        PressKey(VK_TAB);
        EXPECT_EQ(GetFocus(), stop);
    }
}

// A DTM that cannot tell the device's state has not told that it is online.
TEST(ExtractionPage, StartsOfflineWhenTheDeviceStateCannotBeRead)
{
    for (const auto& makeUnreadable : UnreadableDtmInformation())
    {
        ExtractUI ui;
        makeUnreadable(*ui.dtm.Get());
        ASSERT_TRUE(ui.Start(UploadFunction));
        EXPECT_TRUE(ui.Shows(IDC_EXTRACT_UPLOAD));
        EXPECT_EQ(ui.EnabledButtons(), "");
        EXPECT_TRUE(ui.CloseButton());

        ui.dtm->Restore();
        ui.Inform(L"state='Online' isPrivateDialogEnabled='1'");
        EXPECT_EQ(ui.EnabledButtons(), "Browse Reset");
    }
}

TEST(ExtractionPage, AnEndReportedFromInsideACallStands)
{
    ExtractUI ui;
    ASSERT_TRUE(ui.Start(UploadFunction));
    const auto expectEnd = [&](standins::DtmOperation operation, long end, int button, std::wstring_view status) {
        SCOPED_TRACE(PrintToString(operation.Name()));
        ui.dtm->Once(operation, [&] { ui.dtm->Notify(end); });
        Click(ui.Item(button));
        EXPECT_EQ(ui.Status(), status);
        EXPECT_EQ(ui.EnabledButtons(), "Browse Upload Reset");
    };
    SetText(ui.Item(IDC_EXTRACT_PATH), ExtractUI::Path);
    expectEnd("StartUpload", NOTIFY_UPLOAD_SUCCEEDED, IDC_EXTRACT_UPLOAD, L"DLE_UPLOAD_STATUS_SUCEESS");
    EXPECT_EQ(ui.Progress(), 254);
    expectEnd("ResetDatalogger", NOTIFY_RESET_FAILED, IDC_EXTRACT_RESET, L"DLE_RESET_STATUS_FAILED");
    expectEnd("GetText", NOTIFY_UPLOAD_FAILED, IDC_EXTRACT_UPLOAD, L"DLE_UPLOAD_STATUS_FAILED");
    ui.Upload();
    expectEnd("CancelUpload", NOTIFY_UPLOAD_CANCELLED, IDC_EXTRACT_CANCEL, L"DLE_UPLOAD_STATUS_CANCELLED");
}

// Of these notifications only the ends of the upload free the page.
struct UploadNotification
{
    long notification;
    bool endsTheUpload;
};
constexpr UploadNotification UploadNotifications[] = {
    {NOTIFY_UPLOAD_PROGRESS, false}, {NOTIFY_RESET_SUCCEEDED, false}, {NOTIFY_UPLOAD_SUCCEEDED, true},
    {NOTIFY_UPLOAD_FAILED, true},    {NOTIFY_UPLOAD_CANCELLED, true},
};

// The DTM reports the end of the upload whether the window is there or not. It runs one upload at a time, so a
// cancellation while none of ours runs would end one that another user interface started.
TEST(ExtractionPage, AReleaseAfterTheWindowHasGoneCancelsOnlyARunningUpload)
{
    for (const auto& [notification, ends] : UploadNotifications)
    {
        for (const bool beforeTheWindowGoes : {true, false})
        {
            SCOPED_TRACE(testing::Message() << notification << (beforeTheWindowGoes ? " before" : " after"));
            ExtractUI ui;
            ASSERT_TRUE(ui.Start(UploadFunction));
            ui.Upload();
            const auto notify = [&] { EXPECT_EQ(ui.dtm->Notify(notification, L"127"), S_OK); };
            if (beforeTheWindowGoes)
                notify();
            const HWND window = ui.ControlWindow();
            ui.DeactivateControl();
            ASSERT_FALSE(IsWindow(window));
            if (!beforeTheWindowGoes)
                notify();
            ui.dtm->calls.clear();
            EXPECT_TRUE(ui.PrepareToRelease());
            std::vector<std::wstring> expected{L"UnregisterUI(invoke-1, true)"};
            if (!ends)
                expected.insert(expected.begin(), L"CancelUpload()");
            EXPECT_EQ(ui.dtm->Log(), expected);
        }
    }
}

// The end may wait for its turn behind the DTM's request to read the view again and whatever came before it, a turn
// that painting or a due timer puts off. The window may go before that turn, or inside a call to the DTM that the
// handling of what came before makes, where the frame may let go of the control as well. The end still counts.
TEST(ExtractionPage, AnEndThatWaitsWhenTheWindowGoesStillCountsAtTheRelease)
{
    enum class WindowGoes
    {
        BeforeTheTurn,
        InsideAnEarlierNotification,
        InsideAnEarlierNotificationWithTheRelease,
    };
    for (const auto& [notification, ends] : UploadNotifications)
    {
        for (const WindowGoes way : {WindowGoes::BeforeTheTurn, WindowGoes::InsideAnEarlierNotification,
                                     WindowGoes::InsideAnEarlierNotificationWithTheRelease})
        {
            SCOPED_TRACE(testing::Message() << notification << ", way " << static_cast<int>(way));
            ExtractUI ui;
            ASSERT_TRUE(ui.Start(UploadFunction));
            ui.Upload();
            const HWND window = ui.ControlWindow();
            std::optional<std::vector<std::wstring>> released;
            const auto release = [&] {
                ui.dtm->calls.clear();
                EXPECT_TRUE(ui.PrepareToRelease());
                released = ui.dtm->Log({"CancelUpload", "UnregisterUI"});
            };
            bool wentInside = false;
            // A new device image is asked for.
            if (way != WindowGoes::BeforeTheTurn)
                ui.dtm->Once("GetProperty", [&] {
                    ui.DeactivateControl();
                    wentInside = true;
                    if (way == WindowGoes::InsideAnEarlierNotificationWithTheRelease)
                        release();
                });
            const size_t reads = ui.dtm->Count("GetProperty");
            for (const long id : {long{NOTIFY_VIEW_DATA_CHANGED}, long{NOTIFY_IDENTIFICATION_CHANGED}, notification})
                EXPECT_EQ(ui.dtm->Notify(id, L"127"), S_OK);
            if (way == WindowGoes::BeforeTheTurn)
            {
                ui.PutOffHeldBackNotifications();
                ASSERT_EQ(ui.dtm->Count("GetProperty"), reads) << "delivered at once";
                ui.DeactivateControl();
            }
            PumpMessages();
            ASSERT_EQ(wentInside, way != WindowGoes::BeforeTheTurn);
            ASSERT_FALSE(IsWindow(window));

            if (!released)
                release();
            std::vector<std::wstring> expected{L"UnregisterUI(invoke-1, true)"};
            if (!ends)
                expected.insert(expected.begin(), L"CancelUpload()");
            EXPECT_EQ(released, expected);
        }
    }
}

// The end may come while the control has no window, or in a new window before the frame has initialised the control
// again. Either way the new page shows the upload as over.
TEST(ExtractionPage, AWindowMadeAnewShowsWhetherTheUploadStillRuns)
{
    // None in the first case: the upload still runs.
    const long ends[] = {0, NOTIFY_UPLOAD_SUCCEEDED, NOTIFY_UPLOAD_FAILED, NOTIFY_UPLOAD_CANCELLED};
    for (const long end : ends)
    {
        for (const bool inTheNewWindow : {false, true})
        {
            SCOPED_TRACE(testing::Message() << end << (inTheNewWindow ? " in the new window" : " without a window"));
            ExtractUI ui;
            ASSERT_TRUE(ui.Start(UploadFunction));
            ui.Upload();
            ui.DeactivateControl();
            if (inTheNewWindow)
                ui.ActivateControl();
            if (end != 0)
            {
                EXPECT_EQ(ui.dtm->Notify(end, ExtractUI::Path), S_OK);
            }
            ASSERT_TRUE(ui.Start(UploadFunction));
            EXPECT_EQ(ui.EnabledButtons(), end != 0 ? "Browse Reset" : "Cancel");

            ui.dtm->calls.clear();
            Click(ui.Item(IDC_EXTRACT_CANCEL));
            EXPECT_TRUE(ui.Close());
            EXPECT_EQ(ui.dtm->Count("CancelUpload"), end != 0 ? 0u : 2u);
        }
    }
}

TEST(ExtractionPage, WaitsForTheNameWhileAnotherUploadRuns)
{
    ExtractUI ui;
    ui.dtm->uploadRunning = true;
    ASSERT_TRUE(ui.Start(UploadFunction));
    EXPECT_EQ(ui.EnabledButtons(), "");
    ui.dtm->Notify(NOTIFY_UPLOAD_FILE_NAME);
    EXPECT_EQ(ui.EnabledButtons(), "Browse Reset");

    // An empty name is none, so the next activation asks again. After a real one it does not. The name that comes
    // inside the rebuild follows it.
    ui.dtm->Once("IsUploadRunning", [&] { ui.dtm->Notify(NOTIFY_UPLOAD_FILE_NAME, L"Valve 7"); });
    for (int rebuild = 0; rebuild < 2; ++rebuild)
    {
        ui.dtm->Notify(NOTIFY_LAYOUT_CHANGED);
        PumpMessages();
        EXPECT_EQ(ui.EnabledButtons(), "Browse Reset");
        EXPECT_EQ(ui.dtm->Count("IsUploadRunning"), 2u);
    }
}

// While a rebuild makes the areas and the page anew, they stand where they were made, the Close button at the left.
// None of it may be seen at any call to the DTM, and afterwards the control looks as it did.
TEST(ExtractionPage, ARebuildIsNotSeenUntilItIsLaidOut)
{
    for (const long function : {UploadFunction, ViewFunction})
    {
        SCOPED_TRACE(function);
        ExtractUI ui;
        ASSERT_TRUE(ui.Start(function));
        const std::vector<COLORREF> shown = DrawnPicture(ui.Hwnd());
        size_t calls = 0;
        size_t callsThatFoundSomethingDrawn = 0;
        ui.dtm->onCall = [&](const standins::DtmCall&) {
            ++calls;
            callsThatFoundSomethingDrawn += DrawnPicture(ui.Hwnd()) != shown;
        };
        EXPECT_EQ(ui.dtm->Notify(NOTIFY_LAYOUT_CHANGED), S_OK);
        ui.dtm->onCall = nullptr;
        EXPECT_GT(calls, 2u);
        EXPECT_EQ(callsThatFoundSomethingDrawn, 0u);

        PumpMessages();
        EXPECT_TRUE(DrawnPicture(ui.Hwnd()) == shown) << "the control is not drawn as it was laid out";
    }
}

// A frame of tabs hides the control when the user picks another tab, also while a slow DTM answers inside a rebuild.
// The frame's last word holds once the rebuild is over.
TEST(ExtractionPage, TheFramesLastWordOnShowingTheControlHoldsAfterARebuild)
{
    ExtractUI ui;
    ASSERT_TRUE(ui.Start(UploadFunction));
    const auto rebuild = [&](const ShowingAtCall* showing) {
        ui.dtm->calls.clear();
        if (showing)
            showing->Arrange(ui);
        EXPECT_EQ(ui.dtm->Notify(NOTIFY_LAYOUT_CHANGED), S_OK);
        PumpMessages();
        ui.dtm->Restore();
        return ui.dtm->calls.size();
    };
    const size_t calls = rebuild(nullptr);
    ASSERT_GT(calls, 2u);
    for (const ShowingAtCall& showing : ShowingsAtEachCall(calls))
    {
        SCOPED_TRACE(PrintToString(showing));
        ASSERT_GE(rebuild(&showing), showing.call);
        EXPECT_EQ(IsWindowVisible(ui.ControlWindow()), showing.showsAgain);
        ui.ShowControl(true, showing.showing);
        PumpMessages();
        EXPECT_TRUE(IsWindowVisible(ui.CloseButton()));
    }
}

// A DTM need not propose a file name (the simulated actuator does not); the end of the upload is then all that the
// page hears of it.
TEST(ExtractionPage, TheEndOfAnotherUploadFreesTheButtons)
{
    for (const auto& [end, status] : {std::pair{NOTIFY_UPLOAD_SUCCEEDED, L"DLE_UPLOAD_STATUS_SUCEESS"},
                                      std::pair{NOTIFY_UPLOAD_FAILED, L"DLE_UPLOAD_STATUS_FAILED"},
                                      std::pair{NOTIFY_UPLOAD_CANCELLED, L"DLE_UPLOAD_STATUS_CANCELLED"}})
    {
        SCOPED_TRACE(end);
        ExtractUI ui;
        ui.dtm->uploadRunning = true;
        ASSERT_TRUE(ui.Start(UploadFunction));
        ASSERT_EQ(ui.EnabledButtons(), "");
        ui.dtm->uploadRunning = false;
        ui.dtm->Notify(end, ExtractUI::Path);
        EXPECT_EQ(ui.Status(), status);
        EXPECT_EQ(ui.EnabledButtons(), "Browse Reset");
        SetText(ui.Item(IDC_EXTRACT_PATH), ExtractUI::Path);
        EXPECT_EQ(ui.EnabledButtons(), "Browse Upload Reset");
    }
}

TEST(ExtractionPage, AResetShowsNothingOfTheUploadBefore)
{
    ExtractUI ui;
    ASSERT_TRUE(ui.Start(UploadFunction));
    for (const long end : {NOTIFY_UPLOAD_SUCCEEDED, NOTIFY_UPLOAD_FAILED})
    {
        ui.Upload();
        ui.dtm->Notify(NOTIFY_UPLOAD_PROGRESS, L"127");
        ui.dtm->Notify(end, ExtractUI::Path);
        ASSERT_GT(ui.Progress(), 0);
        Click(ui.Item(IDC_EXTRACT_RESET));
        EXPECT_EQ(ui.Progress(), 0) << end;
        ui.dtm->Notify(NOTIFY_RESET_SUCCEEDED);
        EXPECT_EQ(ui.Progress(), 0) << end;
    }
}

TEST(ExtractionPage, HearsOfTheEndBehindTheFileViewWhichThenShowsTheFile)
{
    ExtractUI ui;
    ASSERT_TRUE(ui.Start(UploadFunction));
    ui.Upload();
    ui.ShowFileView();
    ui.dtm->fileText = L"first";
    ui.dtm->Notify(NOTIFY_UPLOAD_SUCCEEDED, ExtractUI::Path);
    EXPECT_EQ(ui.Text(IDC_VIEW_PATH), ExtractUI::Path);
    EXPECT_EQ(ui.Text(IDC_VIEW_TEXT), L"first");
    EXPECT_EQ(FindText(ui.ControlWindow(), L"DLV_BACK_BUTTON"), ui.Item(IDC_VIEW_BACK));
    Click(ui.Item(IDC_VIEW_BACK));
    EXPECT_EQ(ui.Status(), L"DLE_UPLOAD_STATUS_SUCEESS");
    EXPECT_EQ(ui.Text(IDC_EXTRACT_PATH), L"");
    EXPECT_EQ(ui.EnabledButtons(), "Browse Reset");

    while (ui.dtm->fileText.size() < 1'000'000)
        ui.dtm->fileText += L"2026-01-01 12:00:00  torque 40 %  position 100 %  temperature 21 C  starts 12345\r\n";
    ui.ShowFileView();
    EXPECT_THAT(ui.dtm->Log({"GetFileText"}),
                ElementsAre(L"GetFileText(C:\\logs\\valve.dfg)", L"GetFileText(C:\\logs\\valve.dfg)"));
    EXPECT_TRUE(ui.Text(IDC_VIEW_TEXT) == ui.dtm->fileText);
}

TEST(ExtractionPage, SurvivesTheFrameClosingInsideItsCalls)
{
    for (const auto operation :
         std::initializer_list<standins::DtmOperation>{"IsUploadRunning", "StartUpload", "CancelUpload"})
    {
        ExtractUI ui;
        ui.dtm->Once(operation, [&] { EXPECT_TRUE(ui.Close()); });
        ui.Start(UploadFunction);
        if (ui.Hwnd())
            ui.Upload();
        if (ui.Hwnd())
            Click(ui.CloseButton());
        EXPECT_EQ(ui.dtm->Count("CloseUI"), 0u);
        EXPECT_EQ(ui.dtm->References(), 1u);
    }
}

} // namespace
} // namespace zelvan::test
