// What goes to the DTM, and when the user may edit.
#include "framework/core/util/XmlNode.h"
#include "tests/dpv0config/ConfigurationFixture.h"

namespace zelvan::test
{
namespace
{

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;
using enum ConfigurationUI::Module;

constexpr std::wstring_view Applied = L"SendCommand(10, 2, )";
constexpr std::wstring_view Discarded = L"SendCommand(10, 3, )";
constexpr std::wstring_view Closed = L"CloseUI(invoke-1)";
constexpr std::wstring_view Asked = L"AskUser(2, DP-V0, Discard?, 4, 6)";

std::wstring Normalised(const std::wstring& xml)
{
    return XmlNode::Parse(xml).Xml();
}

// Since the last time that this was asked.
std::vector<std::wstring> TakeOutcome(ConfigurationUI& ui)
{
    auto log = ui.dtm->Log({"AskUser", "SendCommand", "CloseUI"});
    ui.dtm->calls.clear();
    return log;
}

TEST(DPV0EditingTest, ApplyAndOkStoreTheSelectionsAndChangeNothingElse)
{
    ConfigurationUI ui;
    ASSERT_TRUE(ui.Start());
    const HWND icon = ui.IconOf(ui.Lists()[1]);
    const LRESULT savedIcon = Send(icon, STM_GETICON);

    ui.Choose(1, Position);
    Click(ui.Apply());
    EXPECT_EQ(Normalised(ui.dtm->configuration), Normalised(ui.Configuration(1, 1, 3)));
    EXPECT_THAT(TakeOutcome(ui), ElementsAre(Applied));
    EXPECT_EQ(Send(icon, STM_GETICON), savedIcon);
    EXPECT_EQ(ui.EnabledStates(), "111 10");

    ui.Choose(2, Torque);
    Click(ui.Ok());
    EXPECT_EQ(Normalised(ui.dtm->configuration), Normalised(ui.Configuration(1, 1, 2)));
    EXPECT_THAT(TakeOutcome(ui), ElementsAre(Applied, Closed));
    EXPECT_FALSE(ui.Hwnd());
}

TEST(DPV0EditingTest, ARefusedConfigurationStaysModifiedAndOkDoesNotClose)
{
    ConfigurationUI ui;
    ui.dtm->answers.setConfiguration = [](const std::wstring&) { return false; };
    ASSERT_TRUE(ui.Start());
    ui.Choose(1, Status);
    const HWND icon = ui.IconOf(ui.Lists()[1]);
    const LRESULT modifiedIcon = Send(icon, STM_GETICON);

    for (const bool failing : {false, true})
    {
        if (failing)
            ui.dtm->Fail("SetConfiguration");
        Click(ui.Apply());
        Click(ui.Ok());
        ASSERT_THAT(TakeOutcome(ui), ElementsAre(Applied, Applied));
        EXPECT_EQ(Send(icon, STM_GETICON), modifiedIcon);
        EXPECT_EQ(ui.EnabledStates(), "111 11");
    }

    // Back at the saved selection there is nothing to lose.
    ui.Choose(1, Torque);
    Click(ui.Ok());
    EXPECT_THAT(TakeOutcome(ui), ElementsAre(Applied, Closed));
}

// Keyboard only: the button that the user pressed goes off with the focus once the configuration is applied, or once
// the DTM takes the right to write away. The focus goes back to the field where the user was, or where there is none
// stays with the buttons' area; never on to OK, which the next key would have apply and close, nor to a list, where an
// arrow key would choose another module. The keys that the user meant for the button do nothing, and Tab goes on.
TEST(DPV0EditingTest, TheButtonThatTheCommitTurnsOffLeavesTheNextKeyHarmless)
{
    using Window = HWND (ConfigurationUI::*)() const;
    const auto actionArea = [](const ConfigurationUI& ui) { return GetParent(ui.Ok()); };
    const struct
    {
        const char* name;
        size_t changedList;
        bool fromTheField;
        Window pressed;
        BYTE key;
        bool locks;
        std::function<HWND(const ConfigurationUI&)> focused;
    } cases[] = {
        {"Apply, Space", 0, false, &ConfigurationUI::Apply, VK_SPACE, false, actionArea},
        {"Apply, Enter", 0, false, &ConfigurationUI::Apply, VK_RETURN, false, actionArea},
        {"Apply, Space, a field beside", 1, false, &ConfigurationUI::Apply, VK_SPACE, false, actionArea},
        {"Apply from the field", 1, true, &ConfigurationUI::Apply, VK_SPACE, false, actionArea},
        {"OK, refused and locked", 0, false, &ConfigurationUI::Ok, VK_SPACE, true, actionArea},
    };
    for (const auto& [name, changedList, fromTheField, pressed, key, locks, focused] : cases)
    {
        SCOPED_TRACE(name);
        ConfigurationUI ui;
        if (locks)
        {
            ui.dtm->answers.setConfiguration = [&](const std::wstring&) {
                ui.dtm->Notify(NOTIFY_WRITE_ACCESS, L"0");
                return false;
            };
        }
        ASSERT_TRUE(ui.Start());
        SetFocus(ui.Lists().at(changedList));
        PressKey(VK_DOWN);
        if (fromTheField)
            SetFocus(ui.Field());
        for (int tabs = 0; tabs < 10 && GetFocus() != (ui.*pressed)(); ++tabs)
            PressKey(VK_TAB);
        ASSERT_EQ(GetFocus(), (ui.*pressed)());

        PressKey(key);
        EXPECT_EQ(ui.dtm->Count("SetConfiguration"), 1u);
        EXPECT_FALSE(IsWindowEnabled((ui.*pressed)()));
        EXPECT_EQ(GetFocus(), focused(ui));

        std::vector<LRESULT> modules;
        for (const HWND list : ui.Lists())
            modules.push_back(Send(list, CB_GETCURSEL));
        const std::vector<HWND> fields = FindWindows(ui.View(), WC_EDITW);
        const std::wstring value = fields.empty() ? L"" : GetText(fields.front());
        for (const BYTE again : {VK_RETURN, VK_SPACE, VK_RIGHT, VK_DOWN, VK_LEFT})
            PressKey(again);
        // Nor do they type into a field, the user's own or another.
        if (!fields.empty())
        {
            EXPECT_EQ(GetText(fields.front()), value);
        }
        EXPECT_EQ(ui.dtm->Count("SetConfiguration"), 1u);
        EXPECT_EQ(ui.dtm->Count("CloseUI"), 0u);
        std::vector<LRESULT> after;
        for (const HWND list : ui.Lists())
            after.push_back(Send(list, CB_GETCURSEL));
        EXPECT_EQ(after, modules);

        // Locked, Cancel is the only window that takes input.
        if (locks)
            continue;
        for (const auto& [move, modifier] : {std::pair{VK_TAB, 0}, {VK_TAB, VK_SHIFT}})
        {
            const HWND from = GetFocus();
            PressKey(move, modifier);
            EXPECT_NE(GetFocus(), from) << move << " after " << modifier;
            EXPECT_TRUE(IsChild(ui.ControlWindow(), GetFocus()));
        }
    }
}

TEST(DPV0EditingTest, AChoiceMadeWhileTheDtmStoresStaysAChange)
{
    ConfigurationUI ui;
    ui.dtm->answers.closeUI = [](const std::wstring&) {};
    ASSERT_TRUE(ui.Start());
    const HWND icon = ui.IconOf(ui.Lists()[1]);
    const LRESULT savedIcon = Send(icon, STM_GETICON);

    ui.Choose(1, Position);
    ui.dtm->Once("SetConfiguration", [&] { ui.Choose(1, Status); });
    Click(ui.Apply());
    EXPECT_EQ(Normalised(ui.dtm->configuration), Normalised(ui.Configuration(1, 1, 3)));
    EXPECT_NE(Send(icon, STM_GETICON), savedIcon);
    EXPECT_EQ(ui.EnabledStates(), "111 11");
    ui.dtm->userAnswer = IDNO;
    Click(ui.Cancel());
    EXPECT_THAT(TakeOutcome(ui), ElementsAre(Applied, Asked));

    // What the DTM holds now is the saved selection.
    ui.Choose(1, Position);
    EXPECT_EQ(Send(icon, STM_GETICON), savedIcon);
    EXPECT_EQ(ui.EnabledStates(), "111 10");
}

TEST(DPV0EditingTest, CancelAsksBeforeItDiscardsChanges)
{
    ConfigurationUI ui;
    ui.dtm->answers.closeUI = [](const std::wstring&) {};
    ASSERT_TRUE(ui.Start());
    const auto cancel = [&] {
        Click(ui.Cancel());
        EXPECT_EQ(ui.dtm->Count("SetConfiguration"), 0u);
        return TakeOutcome(ui);
    };
    EXPECT_THAT(cancel(), ElementsAre(Discarded, Closed));

    ui.Choose(1, Status);
    ui.dtm->userAnswer = IDNO;
    EXPECT_THAT(cancel(), ElementsAre(Asked));
    ui.dtm->userAnswer = IDYES;
    EXPECT_THAT(cancel(), ElementsAre(Asked, Discarded, Closed));
    ui.dtm->Fail("AskUser");
    EXPECT_THAT(cancel(), ElementsAre(Asked));

    ui.dtm->Withhold<IDtmUIServices>();
    ui.dtm->Fail("SendCommand");
    ui.dtm->answers.closeUI = [&](const std::wstring&) { ui.Close(); };
    EXPECT_THAT(cancel(), ElementsAre(Discarded, Closed));
    EXPECT_FALSE(ui.Hwnd());
}

TEST(DPV0EditingTest, ClosingTheFrameAsksBeforeItDiscardsChanges)
{
    ConfigurationUI ui;
    ASSERT_TRUE(ui.Start());
    ui.Choose(1, Status);
    const auto close = [&] {
        const bool closed = ui.Close();
        EXPECT_EQ(ui.dtm->Count("SetConfiguration"), 0u);
        EXPECT_EQ(ui.dtm->Count("UnregisterUI"), closed ? 1u : 0u);
        EXPECT_EQ(ui.Hwnd() == nullptr, closed);
        return TakeOutcome(ui);
    };

    ui.dtm->userAnswer = IDNO;
    EXPECT_THAT(close(), ElementsAre(Asked));
    ui.dtm->Fail("AskUser");
    EXPECT_THAT(close(), ElementsAre(Asked));
    ui.dtm->Restore();
    // While the question is open, the frame asking again gets a refusal, not a second question.
    ui.dtm->Once("AskUser", [&] { EXPECT_FALSE(ui.PrepareToRelease()); });
    EXPECT_THAT(close(), ElementsAre(Asked));
    EXPECT_EQ(ui.EnabledStates(), "111 11");

    ui.dtm->userAnswer = IDYES;
    EXPECT_THAT(close(), ElementsAre(Asked, Discarded));
}

// Closing the frame's window leaves the focus in the field, so nothing commits what the user typed there: a text that
// is not the device's value is a change all the same, valid or not, and one typed back to that value is none.
TEST(DPV0EditingTest, ClosingTheFrameAsksAboutATypedValue)
{
    const struct
    {
        std::vector<std::wstring_view> typed;
        bool asks;
    } cases[] = {{{L"60"}, true}, {{L""}, true}, {{L"60", L"50"}, false}};
    for (const auto& [typed, asks] : cases)
    {
        SCOPED_TRACE(testing::PrintToString(typed));
        ConfigurationUI ui;
        ASSERT_TRUE(ui.Start());
        for (const std::wstring_view text : typed)
            ReplaceText(ui.Field(), text);
        const std::wstring shown = GetText(ui.Field());
        if (asks)
        {
            ui.dtm->userAnswer = IDNO;
            ASSERT_FALSE(ui.Close());
            EXPECT_THAT(TakeOutcome(ui), ElementsAre(Asked));
            EXPECT_EQ(GetText(ui.Field()), shown);
            EXPECT_EQ(GetFocus(), ui.Field());
            ui.dtm->userAnswer = IDYES;
        }
        EXPECT_TRUE(ui.Close());
        EXPECT_EQ(ui.dtm->Count("AskUser"), asks ? 1u : 0u);
        EXPECT_THAT(ui.dtm->Log({"SetParameterValue"}), IsEmpty());
    }
}

// The question's window takes the focus from the field, which commits what the user typed before the answer comes.
TEST(DPV0EditingTest, AYesToTheFramesCloseDiscardsWhatTheQuestionMadeTheFieldCommit)
{
    ConfigurationUI ui;
    ASSERT_TRUE(ui.Start());
    ReplaceText(ui.Field(), L"60");
    ui.dtm->Once("AskUser", [] { SetFocus(nullptr); });
    ui.dtm->userAnswer = IDYES;
    ui.dtm->calls.clear();
    EXPECT_TRUE(ui.Close());
    EXPECT_THAT(ui.dtm->Log({"SetParameterValue", "AskUser", "SendCommand"}),
                ElementsAre(L"AskUser(2, DP-V0, Discard?, 4, 6)", L"SetParameterValue(10, 11, 60)", Discarded));
}

// A DTM may answer the command to discard by having the frame close the control at once, and the frame then asks for
// the release from inside the command. Every question after the first is answered No here, so a second question would
// keep the control open.
TEST(DPV0EditingTest, ADtmThatClosesInsideTheDiscardFindsTheUsersAnswerGiven)
{
    using Step = std::function<bool(ConfigurationUI&)>;
    const Step closeFrame = [](ConfigurationUI& ui) { return ui.Close(); };
    const Step cancel = [](ConfigurationUI& ui) {
        Click(ui.Cancel());
        return !ui.Hwnd();
    };
    const Step ok = [](ConfigurationUI& ui) {
        Click(ui.Ok());
        return !ui.Hwnd();
    };
    const struct
    {
        const char* name;
        Step close;
        // What the user types into the field, which leaves it uncommitted as long as the focus stays there.
        std::wstring_view typed;
        std::vector<std::wstring_view> outcome;
    } cases[] = {
        {"frame", closeFrame, L"60", {Asked, Discarded}},
        {"Cancel", cancel, {}, {Asked, Discarded}},
        // Nothing to ask about: the DTM's CloseUI has the frame close the control at once.
        {"OK", ok, L"60", {Applied, Closed}},
    };
    for (const auto& [name, close, typed, outcome] : cases)
    {
        SCOPED_TRACE(name);
        ConfigurationUI ui;
        long answer = IDNO;
        ui.dtm->answers.askUser = [&](long, const std::wstring&, const std::wstring&, long) {
            return std::exchange(answer, IDNO);
        };
        ui.dtm->answers.sendCommand = [&](long code, const std::wstring&) {
            if (code == CMD_CONFIGURATION_CLOSED)
            {
                EXPECT_TRUE(ui.Close());
            }
            return false;
        };
        size_t callsAtRelease = 0;
        ui.onClosed = [&] { callsAtRelease = ui.dtm->calls.size(); };
        ASSERT_TRUE(ui.Start());
        ui.Choose(1, Status);
        if (!typed.empty())
            ReplaceText(ui.Field(), typed);
        ui.dtm->calls.clear();

        const bool asks = outcome.front() == Asked;
        if (asks)
        {
            EXPECT_FALSE(close(ui));
            EXPECT_THAT(ui.dtm->Log({"AskUser", "SendCommand", "CloseUI", "SetConfiguration", "UnregisterUI"}),
                        ElementsAre(Asked));
            EXPECT_EQ(Send(ui.Lists().at(1), CB_GETCURSEL), Status);
            EXPECT_EQ(GetText(ui.Field()), typed.empty() ? L"50" : typed);
            EXPECT_EQ(ui.EnabledStates(), "111 11");
            ui.dtm->calls.clear();
            answer = IDYES;
        }
        EXPECT_TRUE(close(ui));
        EXPECT_THAT(ui.dtm->Log({"AskUser", "SendCommand", "CloseUI"}), ElementsAreArray(outcome));
        EXPECT_EQ(ui.dtm->Count("UnregisterUI"), 1u);
        // Neither what followed the release inside the command nor the rest of the frame's close called the DTM.
        EXPECT_EQ(ui.dtm->calls.size(), callsAtRelease);
        EXPECT_EQ(ui.dtm->References(), 1u);
    }
}

TEST(DPV0EditingTest, AChosenCloseAsksNothingMoreUntilTheNextChange)
{
    using Step = std::function<void(ConfigurationUI&)>;
    const Step chooseAndCancel = [](ConfigurationUI& ui) {
        ui.Choose(1, Status);
        Click(ui.Cancel());
    };
    const Step enterAndOk = [](ConfigurationUI& ui) {
        ui.Enter(L"60");
        Click(ui.Ok());
    };
    const struct
    {
        Step close;
        size_t questions;
    } closes[] = {{chooseAndCancel, 1}, {enterAndOk, 0}};
    for (const auto& [close, questions] : closes)
    {
        SCOPED_TRACE(questions);
        ConfigurationUI ui;
        // The parameter counts as a change that OK does not store.
        ui.dtm->answers.getViewValues = [](const std::wstring&) {
            return L"<ControlData tag='11' value='50' modified='1'/>";
        };
        ASSERT_TRUE(ui.Start());
        close(ui);
        EXPECT_FALSE(ui.Hwnd());
        EXPECT_EQ(ui.dtm->Count("AskUser"), questions);
    }

    // The DTM leaves the frame to close later, and the user may go on meanwhile.
    const struct
    {
        Step change;
        bool asks;
    } afterwards[] = {{nullptr, false},
                      {[](ConfigurationUI& ui) { ui.Choose(1, Position); }, true},
                      {[](ConfigurationUI& ui) { ui.Enter(L"70"); }, true}};
    for (const auto& [change, asks] : afterwards)
    {
        SCOPED_TRACE(asks);
        ConfigurationUI ui;
        ui.dtm->answers.closeUI = [](const std::wstring&) {};
        ASSERT_TRUE(ui.Start());
        chooseAndCancel(ui);
        ASSERT_THAT(TakeOutcome(ui), ElementsAre(Asked, Discarded, Closed));
        if (change)
            change(ui);
        EXPECT_TRUE(ui.Close());
        EXPECT_EQ(ui.dtm->Count("AskUser"), asks ? 1u : 0u);
    }
}

TEST(DPV0EditingTest, EachWayOfLockingDisablesEverythingButCancel)
{
    const struct
    {
        long id;
        const wchar_t* text;
        bool editable;
    } steps[] = {
        {NOTIFY_WRITE_ACCESS, L"0", false},
        {NOTIFY_WRITE_ACCESS, L"1", true},
        {NOTIFY_WRITE_ACCESS, L"", false},
        {NOTIFY_WRITE_ACCESS, L"-1", true},
        {NOTIFY_DTM_INFO, L"<DTMInfo state='CommunicationSet' languageChanged='1'/>", false},
        {NOTIFY_DTM_INFO, L"<DTMInfo state='Online'/>", false},
        {NOTIFY_WRITE_ACCESS, L"1", false},
        {NOTIFY_DTM_INFO, L"<DTMInfo state='Configured'/>", true},
        {NOTIFY_DTM_INFO, L"<DTMInfo userLevel='observer'/>", false},
        {NOTIFY_DTM_INFO, L"<DTMInfo userLevel='maintenance'/>", true},
    };
    ConfigurationUI ui;
    ASSERT_TRUE(ui.Start());
    ui.Choose(1, Status);
    // A language change that fails must not swallow the lock that comes with it.
    ui.dtm->Fail("GetProperty");
    for (const auto& step : steps)
    {
        SCOPED_TRACE(&step - steps);
        ui.dtm->Notify(step.id, step.text);
        EXPECT_EQ(ui.EnabledStates(), step.editable ? "111 11" : "000 00");
        EXPECT_EQ(HasStyle(ui.Field(), ES_READONLY), !step.editable);
        EXPECT_TRUE(IsWindowEnabled(ui.Cancel()));
    }

    ReplaceText(ui.Field(), L"60");
    ui.dtm->Notify(NOTIFY_WRITE_ACCESS, L"0");
    SetFocus(ui.Cancel());
    EXPECT_THAT(ui.dtm->Log({"SetParameterValue"}), IsEmpty());
}

TEST(DPV0EditingTest, WithoutEditPermissionWriteAccessUnlocksNothing)
{
    ConfigurationUI ui;
    ui.dtm->grantsEdit = false;
    ASSERT_TRUE(ui.Start());
    EXPECT_EQ(ui.EnabledStates(), "000 00");
    ui.dtm->Notify(NOTIFY_WRITE_ACCESS, L"1");
    EXPECT_EQ(ui.EnabledStates(), "000 00");
}

TEST(DPV0EditingTest, AProtectedSlotLocksAllRowsAndWriteAccessUnlocksOnlyTheOthers)
{
    ConfigurationUI ui;
    ui.dtm->configuration = ui.Configuration(1, 2, 3, L"isProtected='1'");
    ASSERT_TRUE(ui.Start());
    EXPECT_EQ(ui.EnabledStates(), "000 10");
    ui.dtm->Notify(NOTIFY_WRITE_ACCESS, L"1");
    EXPECT_EQ(ui.EnabledStates(), "101 10");
}

TEST(DPV0EditingTest, AProtectedSlotGoesBackWithTheModuleThatTheDtmSent)
{
    const std::wstring isProtected = L"isProtected='1'";
    // One module that the slot's list has, and one that it lacks.
    for (const int module : {2, 9})
    {
        SCOPED_TRACE(module);
        ConfigurationUI ui;
        ui.dtm->configuration = ui.Configuration(1, module, 3, isProtected);
        ASSERT_TRUE(ui.Start());
        ui.dtm->Notify(NOTIFY_WRITE_ACCESS, L"1");
        ui.Choose(0, Status);
        const std::wstring asked = ui.dtm->CallsOf("GetUserParameters").back().arguments.at(0);
        EXPECT_EQ(XmlNode::Parse(asked).Select(L"//Slot[@slotID='02']").Attribute(L"selModuleID"),
                  std::to_wstring(module));

        Click(ui.Ok());
        EXPECT_EQ(Normalised(ui.dtm->configuration), Normalised(ui.Configuration(3, module, 3, isProtected)));
        EXPECT_FALSE(ui.Hwnd());
    }
}

TEST(DPV0EditingTest, EditsOfParametersGoToTheDtmAndItsValuesComeBack)
{
    ConfigurationUI ui;
    ui.dtm->configuration = ui.Configuration(3);
    ASSERT_TRUE(ui.Start());

    ui.Enter(L"9");
    ui.Choose(3, 1);
    ui.values[12] = L"10";
    Click(GetWindow(ui.Find(L"Warnings"), GW_HWNDPREV));
    EXPECT_THAT(
        ui.dtm->Log({"SetParameterValue", "RequestParameterWrite", "SendCommand"}),
        ElementsAre(L"SetParameterValue(10, 12, 9)", L"SetParameterValue(10, 13, 4)", L"SetParameterValue(10, 14, 9)"));
    EXPECT_EQ(GetText(ui.Field()), L"10");
    EXPECT_EQ(ui.EnabledStates(), "111 10");

    ui.dtm->answers.getViewValues = [](const std::wstring&) { return L"<ControlData tag='12' modified='1'/>"; };
    ui.Enter(L"11");
    EXPECT_EQ(ui.EnabledStates(), "111 11");
}

// A text that the field's own check refuses goes nowhere, and stays with the reason until the user mends it: the
// values read back would take both off the screen.
TEST(DPV0EditingTest, ATextThatTheFieldRefusesStaysWithItsReason)
{
    ConfigurationUI ui;
    ASSERT_TRUE(ui.Start());
    ui.dtm->calls.clear();
    for (const std::wstring_view text : {L"1001", L"0.50.7"})
    {
        SCOPED_TRACE(std::wstring{text});
        ui.Enter(text);
        EXPECT_THAT(ui.dtm->Log({"SetParameterValue", "GetViewValues"}), IsEmpty());
        EXPECT_EQ(GetText(ui.Field()), text);
        EXPECT_FALSE(TooltipOf(ui.IconOf(ui.Field())).empty());
        EXPECT_EQ(ui.EnabledStates(), "111 00");
    }

    ui.Enter(L"60");
    EXPECT_THAT(ui.dtm->Log({"SetParameterValue"}), ElementsAre(L"SetParameterValue(10, 11, 60)"));
    EXPECT_EQ(GetText(ui.Field()), L"60");
    EXPECT_EQ(TooltipOf(ui.IconOf(ui.Field())), L"");
    EXPECT_EQ(ui.EnabledStates(), "111 10");
}

TEST(DPV0EditingTest, AParameterThatIsNotTakenBlocksOkUntilItsControlIsGone)
{
    ConfigurationUI ui;
    ui.dtm->answers.setParameterValue = [](long, const std::wstring&) { return L"Too high"; };
    ASSERT_TRUE(ui.Start());
    const auto expectError = [&](const std::wstring& shown, const std::wstring& reason) {
        // The click itself commits the text.
        ReplaceText(ui.Field(), L"999");
        Click(ui.Ok());
        ASSERT_THAT(TakeOutcome(ui), IsEmpty());
        EXPECT_EQ(GetText(ui.Field()), shown);
        EXPECT_EQ(TooltipOf(ui.IconOf(ui.Field())), reason);
        EXPECT_EQ(ui.EnabledStates(), "111 00");

        ui.dtm->Restore();
        ui.Choose(0, Torque);
        EXPECT_EQ(ui.EnabledStates(), "111 11");
        ui.Choose(0, Position);
    };

    ASSERT_NO_FATAL_FAILURE(expectError(L"50", L"Too high"));
    ui.dtm->Fail("GetViewValues");
    ASSERT_NO_FATAL_FAILURE(expectError(L"999", L"Too high"));
    ui.dtm->Fail("SetParameterValue");
    expectError(L"50", L"Unknown validation error");

    // The row stays modified through the rebuild, so that its icon has no reason to look at the states again.
    ui.dtm->Restore();
    ui.Choose(0, Status);
    ui.Enter(L"999");
    EXPECT_EQ(ui.EnabledStates(), "111 00");
    ui.Choose(0, Torque);
    EXPECT_EQ(ui.EnabledStates(), "111 11");
}

TEST(DPV0EditingTest, TheFrameMayCloseTheControlInsideAnyKindOfCall)
{
    const auto choose = [](ConfigurationUI& ui) { ui.Choose(0, Status); };
    const auto enter = [](ConfigurationUI& ui) { ui.Enter(L"1"); };
    const auto ok = [](ConfigurationUI& ui) { Click(ui.Ok()); };
    const struct
    {
        standins::DtmOperation operation;
        // Without one, the call is one of the start.
        std::function<void(ConfigurationUI&)> action;
    } cases[] = {{"GetProperty", nullptr},      {"GetConfiguration", nullptr}, {"GetViewValues", nullptr},
                 {"GetUserParameters", choose}, {"GetViewValues", choose},     {"SetParameterValue", enter},
                 {"SetConfiguration", ok}};
    for (const auto& [operation, action] : cases)
    {
        SCOPED_TRACE(testing::PrintToString(operation.Name()));
        ConfigurationUI ui;
        if (action)
        {
            ASSERT_TRUE(ui.Start());
        }
        ui.dtm->Once(operation, [&] {
            ui.Close();
            ui.dtm->calls.clear();
        });
        if (action)
            action(ui);
        else
            IgnoreFailure([&] { ui.Start(); });
        EXPECT_FALSE(ui.Hwnd());
        EXPECT_THAT(ui.dtm->Log(), IsEmpty());
        EXPECT_EQ(ui.dtm->References(), 1u);
    }
}

} // namespace
} // namespace zelvan::test
