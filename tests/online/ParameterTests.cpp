/*
 * Checks how the control and the DTM exchange parameter values: which edits are written and by
 * which calls, what becomes read-only or shows an error, and how refreshes and cyclic reads follow
 * one another. The tests script the DTM's answers and failures, work the real windows, then
 * compare the call log with what the fields show. Some make the DTM ask for refreshes without end.
 * These dispatch a bounded number of messages, and must take the scripted answer back before
 * PumpMessages, which would otherwise not return.
 */
#include "framework/core/api/PrivateMessages.h"
#include "tests/online/OnlineFixture.h"

#include <deque>

namespace zelvan::test
{
namespace
{

const std::wstring FailureText = L"Unknown validation error";

using OnlineParameters = OnlineFixture;

// The messages that change what a window shows, as they are sent to the windows of one view.
class ShowingMessages
{
public:
    explicit ShowingMessages(HWND view) : m_view{view}
    {
        s_recording = this;
        // With a null module and this thread's id, the hook sees the messages sent to windows of
        // this thread, before their window procedures do. Posted messages do not pass through it.
        m_hook = SetWindowsHookExW(WH_CALLWNDPROC, Record, nullptr, GetCurrentThreadId());
    }
    ~ShowingMessages()
    {
        // The hook goes first, so that Record is no longer called for this object once the pointer
        // is cleared.
        UnhookWindowsHookEx(m_hook);
        s_recording = nullptr;
    }
    // A copy would remove the same hook a second time.
    ShowingMessages(const ShowingMessages&) = delete;
    ShowingMessages& operator=(const ShowingMessages&) = delete;

    std::vector<std::pair<HWND, UINT>> sent;

    // The windows of the view that wait to be painted again.
    std::vector<HWND> Invalid() const
    {
        std::vector<HWND> invalid;
        for (const HWND window : FindWindows(m_view))
        {
            // Passing FALSE asks for the update region without erasing the background, so looking
            // changes nothing.
            if (GetUpdateRect(window, nullptr, FALSE))
                invalid.push_back(window);
        }
        return invalid;
    }

private:
    static LRESULT CALLBACK Record(int code, WPARAM wParam, LPARAM lParam)
    {
        const auto& message = *reinterpret_cast<const CWPSTRUCT*>(lParam);
        constexpr UINT showing[] = {WM_SETTEXT, STM_SETICON,  EM_SETREADONLY,       WM_SHOWWINDOW,
                                    WM_SETFONT, WM_SETREDRAW, WM_WINDOWPOSCHANGING, EM_SETSEL};
        // IsChild holds for windows at any depth below the view but not for the view itself, whose
        // own messages are left out.
        if (code == HC_ACTION && s_recording && IsChild(s_recording->m_view, message.hwnd) &&
            std::ranges::find(showing, message.message) != std::end(showing))
            s_recording->sent.emplace_back(message.hwnd, message.message);
        return CallNextHookEx(nullptr, code, wParam, lParam);
    }

    // A hook procedure gets no context argument, so Record finds its object here. Two recorders
    // must therefore not live at the same time.
    static inline ShowingMessages* s_recording = nullptr;
    HWND m_view;
    HHOOK m_hook;
};

// Answers from the message loop, after the call that asked, as a DTM does that waits for the device.
class LaterAnswers final : public Window
{
public:
    LaterAnswers() { CreateHwnd({.style = WS_POPUP}); }

    // One message is posted for each answer, so every dispatched WM_APP delivers one, in the order
    // of posting.
    void Post(std::function<void()> answer)
    {
        m_answers.push_back(std::move(answer));
        PostMessageW(Hwnd(), WM_APP, 0, 0);
    }
    size_t Pending() const { return m_answers.size(); }

private:
    MessageResult OnMessage(const Message& message) override
    {
        if (message.id != WM_APP || m_answers.empty())
            return Window::OnMessage(message);
        // Taken out of the queue before it runs, because an answer may post another one and so
        // change the queue.
        const std::function<void()> answer = std::move(m_answers.front());
        m_answers.pop_front();
        answer();
        return 0;
    }

    std::deque<std::function<void()>> m_answers;
};

// Dispatches this many messages, one at a time, and no more: a round that never comes to rest would keep
// PumpMessages going.
void DispatchMessages(int count)
{
    // The count is tested before a message is removed, so none is taken from the queue and then
    // dropped. An empty queue ends the loop early.
    for (MSG message; count-- > 0 && PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE);)
    {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

// Dispatches one message at a time until the condition holds, for at most five seconds.
bool DispatchUntil(const std::function<bool()>& condition)
{
    // The unsigned difference stays right when the tick count wraps around to zero.
    for (const DWORD start = GetTickCount(); !condition() && GetTickCount() - start < 5'000;)
    {
        DispatchMessages(1);
        // Waits for input instead of spinning, but at most 1 ms, so that a condition that depends
        // on time is looked at again without a new message.
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 1, QS_ALLINPUT);
    }
    return condition();
}

// A window of the frame's on the same thread as the controls: it counts the ticks of its timer and its paintings.
class FrameWindow final : public Window
{
public:
    // A tick that takes longer than the period leaves the timer always due.
    FrameWindow(UINT period, DWORD tickTakes) : m_tickTakes{tickTakes}
    {
        CreateHwnd({.style = WS_POPUP | WS_VISIBLE, .bounds = RectAt(0, 0, 40, 40)});
        SetTimer(Hwnd(), 1, period, nullptr);
    }

    int ticks = 0;
    int paintings = 0;

private:
    MessageResult OnMessage(const Message& message) override
    {
        switch (message.id)
        {
        case WM_TIMER:
            ++ticks;
            // Holds up the whole thread. With a period of 10 ms and a tick of 20 ms, the next tick
            // is due before this one returns.
            Sleep(m_tickTakes);
            return 0;
        case WM_PAINT: {
            PAINTSTRUCT paint;
            // BeginPaint validates the window; without it WM_PAINT would come again and again, and
            // the count would mean nothing.
            BeginPaint(Hwnd(), &paint);
            EndPaint(Hwnd(), &paint);
            ++paintings;
            return 0;
        }
        default: return NotHandled;
        }
    }

    DWORD m_tickTakes;
};

// The members depend on each other: the edit must turn startValue into sentValue, and the control
// must create the window to edit as its first visible one of className.
struct ValueKind
{
    std::string name;
    std::wstring control;
    std::wstring startValue;
    const wchar_t* className;
    // Changes the start value to the one that the DTM then gets.
    void (*edit)(HWND field);
    std::wstring sentValue;
};

// GoogleTest finds this by its name and argument type, and prints the name in place of the raw
// bytes.
void PrintTo(const ValueKind& kind, std::ostream* out)
{
    *out << kind.name;
}

void TypeNumber(HWND field)
{
    ReplaceText(field, L"50");
    PressKey(VK_RETURN);
}

void ChooseNext(HWND field)
{
    SetFocus(field);
    PressKey(VK_DOWN);
}

// As the picker reports a date that the user has picked.
void PickDate(HWND field)
{
    NMDATETIMECHANGE change{.nmhdr = {field, 0, DTN_DATETIMECHANGE}, .st = {.wYear = 2024, .wMonth = 3, .wDay = 8}};
    SetFocus(field);
    // The picker holds the new date before its parent is told, so a handler finds the same date in
    // the picker and in the notification.
    Send(field, DTM_SETSYSTEMTIME, GDT_VALID, &change.st);
    Send(GetParent(field), WM_NOTIFY, 0, &change);
    PressKey(VK_RETURN);
}

// For Bits the click sets the highest of 32 bits, while bit 1 of the start value has no button and
// must survive: 1 + 2147483648 = 2147483649. That is also more than a signed 32-bit integer holds.
const ValueKind ValueKinds[] = {
    {"Text", L"<FdtTextControl tag='7'/>", L"1", WC_EDITW, TypeNumber, L"50"},
    {"Choice",
     L"<FdtComboBoxControl tag='7'><Choice tag='a' caption='A'/><Choice tag='b' caption='B'/></FdtComboBoxControl>",
     L"a", WC_COMBOBOXW, ChooseNext, L"b"},
    {"Bits", L"<FdtBitEnumeratedControl tag='7'><BitEnumerator value='2147483648'/></FdtBitEnumeratedControl>", L"1",
     WC_BUTTONW, Click, L"2147483649"},
    {"Date", L"<FdtDatePickerControl tag='7'/>", L"2024-03-07", DATETIMEPICK_CLASSW, PickDate, L"2024-03-08"},
};

class OnlineEdit : public OnlineFixture, public testing::WithParamInterface<ValueKind>
{
protected:
    // From the start value; answers the calls that the edit causes.
    Texts Edit(const std::wstring& validator = {})
    {
        SetValues(L"<ControlData tag='7' value='" + GetParam().startValue + L"'>" + validator + L"</ControlData>");
        // The scripted failure is set aside while the start value is loaded, so that it strikes in
        // the edit and not in the reload. The calls of the reload are then dropped from the log.
        const auto onCall = std::exchange(dtm.onCall, nullptr);
        Notify(NOTIFY_VIEW_DATA_RELOAD);
        dtm.onCall = onCall;
        dtm.calls.clear();
        GetParam().edit(Find(GetParam().className));
        return TakeCalls();
    }

    void FailInEdit(standins::DtmOperation operation)
    {
        // The operation is captured by copy, since the callback outlives this call. The throw
        // stands for a DTM call that fails.
        dtm.onCall = [operation](const standins::DtmCall& call) {
            if (call.operation == operation)
                throw ComError{E_FAIL};
        };
    }
};

// The names become part of the test names, so they must be unique and consist of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(OnlineKinds, OnlineEdit, testing::ValuesIn(ValueKinds),
                         [](const auto& test) { return test.param.name; });

TEST_P(OnlineEdit, ShowsAnErrorExactlyWhenTheValueWasNotWritten)
{
    SetControls(GetParam().control);
    Start();
    const std::wstring set = L"SetParameterValue(2, 7, " + GetParam().sentValue + L")";
    const std::wstring write = L"RequestParameterWrite(2, 7, 0)";
    const std::wstring written = L"SendCommand(2, 13, 7)";
    const std::wstring fetch = L"GetViewValues(2)";

    // The full sequence of an edit that succeeds: set, write, report, then fetch the view again.
    // The table below cuts it off at each step in turn.
    EXPECT_THAT(Edit(), ElementsAre(set, write, written, fetch, L"SendCommand(2, 12)"));
    EXPECT_THAT(Errors(), IsEmpty());

    // The failing call is itself logged, so each list ends with it. Failures of the first two
    // calls leave the value unwritten and show an error; the last two come after the write and
    // must show none.
    const struct
    {
        standins::DtmOperation operation;
        Texts calls;
        Texts errors;
    } failures[] = {{"SetParameterValue", {set}, {FailureText}},
                    {"RequestParameterWrite", {set, write}, {FailureText}},
                    {"SendCommand", {set, write, written}, {}},
                    {"GetViewValues", {set, write, written, fetch}, {}}};
    for (const auto& failure : failures)
    {
        SCOPED_TRACE(failure.operation.Name());
        FailInEdit(failure.operation);
        EXPECT_EQ(Edit(), failure.calls);
        EXPECT_EQ(Errors(), failure.errors);
    }
    dtm.onCall = nullptr;

    // Here the DTM refuses with a text instead of failing. The text itself becomes the error, and
    // no write is requested.
    dtm.answers.setParameterValue = [](long, const std::wstring&) { return L"Not now"; };
    EXPECT_THAT(Edit(), ElementsAre(set));
    EXPECT_THAT(Errors(), ElementsAre(L"Not now"));

    // A choice has no validator.
    if (GetParam().name == "Choice")
        return;
    // The edited value lies outside 0 to 9, as 50 does for Text, so the control refuses it before
    // any call to the DTM.
    EXPECT_THAT(Edit(L"<Validator type='numericRange' min='0' max='9'/>"), IsEmpty());
    EXPECT_THAT(Errors(), testing::SizeIs(1));
}

TEST_F(OnlineParameters, ATagThatIsNoParameterStaysSilent)
{
    SetControls(FieldXml(L"name") + FieldXml(L"-5") +
                L"<FdtBitEnumeratedControl tag='-5'><BitEnumerator value='1'/></FdtBitEnumeratedControl>");
    Start();
    Enter(L"1");
    // The bits with the tag -5 make no call, whereas the text field with the same tag is written
    // further down.
    Click(Find(WC_BUTTONW));
    EXPECT_THAT(TakeCalls(), IsEmpty());
    EXPECT_THAT(Errors(), IsEmpty());

    Enter(L"1", 1);
    EXPECT_THAT(TakeCalls(), Contains(L"SetParameterValue(2, -5, 1)"));
}

TEST_F(OnlineParameters, NothingIsWrittenUnlessOnlineAndAboveObserver)
{
    dtm.info = L"<DTMInfo state='CommunicationSet' userLevel='maintenance'/>";
    Start();
    EXPECT_TRUE(IsReadOnly());

    // Each round first grants both conditions, Online and maintenance, and then takes one of them
    // away.
    for (const std::wstring change : {L"state='GoingOnline'", L"state='Offline'", L"userLevel='observer'"})
    {
        SCOPED_TRACE(change);
        Notify(NOTIFY_DTM_INFO, L"<DTMInfo state='Online' userLevel='maintenance'/>");
        // The round before ended on the second page.
        SelectPage(1);
        EXPECT_FALSE(IsReadOnly());
        // Without Return the edit is still pending when the right to write goes away.
        ReplaceText(Find(WC_EDITW), L"50");
        Notify(NOTIFY_DTM_INFO, L"<DTMInfo " + change + L"/>");
        EXPECT_TRUE(IsReadOnly());

        // Taking the focus from the field ends the pending edit. It must not reach the DTM, and
        // the user must learn that it was lost.
        SetFocus(Tree());
        EXPECT_THAT(TakeCalls({"SetParameterValue"}), IsEmpty());
        EXPECT_THAT(Errors(), ElementsAre(FailureText));

        // Leaving the page must work even if this call fails, and the next page must come up
        // read-only as well.
        dtm.Fail("CancelParameterRequests");
        SelectPage(2);
        EXPECT_TRUE(IsReadOnly());
        dtm.Restore();
    }
}

// On a refresh of the view, and when the DTM brings a parameter's new description.
TEST_F(OnlineParameters, TheHandlingDecidesWhatIsEditableAndAvailable)
{
    SetControls(FieldXml(L"1") + FieldXml(L"2") + FieldXml(L"3") + FieldXml(L"4") + FieldXml(L"5"));
    // The 16 characters replaced are the tag's opening without its closing bracket, which stays
    // behind the new attribute.
    dtm.layout.replace(dtm.layout.find(L"<ApplicationArea>"), 16, L"<ApplicationArea enableIconTooltip='1'");
    // Where both are given, handling outweighs enabled: tag 1 is editable despite enabled='0', and
    // tag 5 is read-only despite enabled='1'. Without handling, tag 4 with enabled='1' is
    // read-only and tag 3 with neither is editable.
    const std::wstring data[] = {L"<ControlData tag='1' handling='ParameterHandlingWrite' enabled='0'/>",
                                 L"<ControlData tag='2' handling='ParameterHandlingNone'/>", L"<ControlData tag='3'/>",
                                 L"<ControlData tag='4' enabled='1'/>",
                                 L"<ControlData tag='5' handling='ParameterHandlingRead' enabled='1'/>"};
    SetValues(data[0] + data[1] + data[2] + data[3] + data[4]);
    const auto expectHandled = [&] {
        for (size_t field = 0; field < 5; ++field)
            EXPECT_EQ(IsReadOnly(field), field >= 3) << field;
        EXPECT_EQ(Errors(), Texts(2, L"Value is not available!"));
    };
    Start();
    expectHandled();

    for (long tag = 1; tag <= 5; ++tag)
    {
        dtm.descriptions[tag].xml = data[tag - 1];
        // Odd tags go through one notification and even tags through the other, so both must lead
        // to the same result.
        Notify(tag % 2 ? NOTIFY_PARAMETER_CHANGED : NOTIFY_PARAMETER_RELOAD, std::to_wstring(tag));
    }
    EXPECT_EQ(dtm.Count("GetParameterDescription"), 5u);
    expectHandled();
}

TEST_F(OnlineParameters, NotificationsBringNewValuesAndViews)
{
    Start();
    for (const long id : {NOTIFY_PARAMETER_CHANGED, NOTIFY_PARAMETER_RELOAD})
    {
        // The id serves as the value, so the second round cannot pass on the text left by the
        // first.
        dtm.descriptions[1].xml = L"<ControlData tag='1' value='" + std::to_wstring(id) + L"'/>";
        // A text that is no number must cause no call; the single description logged below belongs
        // to the notification after it.
        Notify(id, L"one");
        Notify(id, L"1");
        EXPECT_EQ(GetText(Find(WC_EDITW)), std::to_wstring(id));
        EXPECT_THAT(TakeCalls(), ElementsAre(L"GetParameterDescription(2, 1)"));
    }

    // Parameters without a field are read too, as 9 is, while the id 'x' is skipped because it is
    // no number.
    SetValues(L"<ControlData tag='1' parameterID='1' value='fresh'/><Other parameterID='x'/><Other parameterID='9'/>");
    Notify(NOTIFY_VIEW_DATA_CHANGED);
    EXPECT_EQ(GetText(Find(WC_EDITW)), L"fresh");
    // Looks into the raw log, because TakeCalls would remove the list of controls that is checked
    // here.
    EXPECT_THAT(dtm.calls.at(0).arguments.at(1), HasSubstr(L"<ListOfControls id=\"1\""));
    EXPECT_THAT(dtm.Log({"RequestParameterRead"}), ElementsAre(L"RequestParameterRead(2, ZelvanOnline.UICtrl, 1, 0)",
                                                               L"RequestParameterRead(2, ZelvanOnline.UICtrl, 9, 0)"));

    dtm.viewLayouts[1] = LayoutXml(L"", ViewXml(1, FieldXml(L"5")));
    Notify(NOTIFY_VIEW_CHANGED);
    EXPECT_TRUE(ShowsField(L"5"));
    SetControls(FieldXml(L"6"));
    Notify(NOTIFY_LAYOUT_CHANGED);
    EXPECT_TRUE(ShowsField(L"6"));
}

TEST_F(OnlineParameters, ARefreshTouchesOnlyTheFieldsWhoseValuesChanged)
{
    SetControls(FieldXml(L"1") + FieldXml(L"2") + FieldXml(L"3"));
    // The fields carry units, tooltips, labels, errors and flags besides their values, so setting
    // any of these again would be noticed. Just the second value varies.
    const auto values = [](const std::wstring& second) {
        return L"<ControlData tag='1' parameterID='1' value='40' unit='mm' tooltip='Torque' modified='1' enabled='1'/>"
               L"<ControlData tag='2' parameterID='2' value='" +
               second +
               L"' available='0' refreshing='1'/>"
               L"<ControlData tag='3' parameterID='3' value='x' label='Renamed' semanticError='Too high'/>";
    };
    SetValues(values(L"7"));
    Start();
    const HWND view = GetParent(Find(WC_EDITW));

    // Without a change there is nothing to paint: no text, icon, state, place or visibility is set again. The refresh
    // request waits for the message loop, where a paint comes only after it.
    const auto refresh = [&] {
        ASSERT_EQ(dtm.Notify(NOTIFY_VIEW_DATA_CHANGED), S_OK);
        // Dispatches this one message and nothing else. Pumping the rest would paint the windows
        // and empty the update regions that Invalid looks at.
        for (MSG message; PeekMessageW(&message, nullptr, UM_DEFERRED_UPDATE_UI, UM_DEFERRED_UPDATE_UI, PM_REMOVE);)
            DispatchMessageW(&message);
        ASSERT_EQ(dtm.Count("GetViewValues"), 1u);
        dtm.calls.clear();
    };
    {
        const ShowingMessages messages{view};
        refresh();
        EXPECT_THAT(messages.sent, IsEmpty());
        EXPECT_THAT(messages.Invalid(), IsEmpty());
    }
    // Paints what is outstanding, so that the next recorder starts without update regions left
    // from before.
    PumpMessages();

    SetValues(values(L"8"));
    {
        const ShowingMessages messages{view};
        refresh();
        EXPECT_THAT(messages.sent, ElementsAre(std::pair{Find(WC_EDITW, 1), UINT{WM_SETTEXT}}));
        EXPECT_THAT(messages.Invalid(), ElementsAre(Find(WC_EDITW, 1)));
    }
    PumpMessages();
    EXPECT_EQ(GetText(Find(WC_EDITW, 1)), L"8");
}

TEST_F(OnlineParameters, ADtmThatAnswersEveryReadWithARefreshRequestGetsASteadyRound)
{
    SetValues(L"<ControlData tag='1' parameterID='1' value='40'/><Other parameterID='2'/><Other parameterID='3'/>");
    Start();
    for (const bool later : {false, true})
    {
        SCOPED_TRACE(later ? "answered later" : "answered at once");
        LaterAnswers answers;
        const auto requestRefresh = [&] { EXPECT_EQ(dtm.Notify(NOTIFY_VIEW_DATA_CHANGED), S_OK); };
        // Reads inside reads are counted, and cut short before they use up the stack.
        int nesting = 0;
        int deepest = 0;
        // Nesting rises on entry and falls on exit, so deepest stays 1 as long as no read is
        // requested from inside another. The limit of 3 ends a recursion early enough to report
        // it.
        dtm.answers.requestParameterRead = [&](long) {
            deepest = std::max(deepest, ++nesting);
            if (later)
                answers.Post(requestRefresh);
            else if (nesting < 3)
                requestRefresh();
            --nesting;
            return true;
        };
        dtm.calls.clear();
        requestRefresh();

        // A round is the refresh and the answers to its three reads.
        size_t mostPending = 0;
        // Four messages make room for one refresh and three answers. If every answer brought a
        // refresh of its own, three reads would grow to nine and then 27; the loop stops as soon
        // as more than three are waiting.
        for (int round = 0; round < 20 && mostPending <= 3; ++round)
        {
            DispatchMessages(4);
            mostPending = std::max(mostPending, answers.Pending());
        }
        EXPECT_LE(mostPending, 3u);
        EXPECT_EQ(deepest, 1);
        const size_t refreshes = dtm.Count("GetViewValues");
        // Twenty rounds must yield at least ten refreshes, so a control that simply stopped
        // refreshing would fail here.
        EXPECT_GE(refreshes, 10u);
        EXPECT_LE(dtm.Count("RequestParameterRead"), 3 * refreshes);

        // Must come before PumpMessages, which would never run dry, and before the locals that the
        // callback refers to are gone.
        dtm.answers.requestParameterRead = {};
        PumpMessages();
        EXPECT_EQ(GetText(Find(WC_EDITW)), L"40");
    }
}

TEST_F(OnlineParameters, TheUserIsHeardWhileTheDtmAsksForOneRefreshAfterAnother)
{
    SetValues(L"<ControlData tag='1' parameterID='1' value='40'/>");
    Start();
    dtm.answers.requestParameterRead = [&](long) {
        EXPECT_EQ(dtm.Notify(NOTIFY_VIEW_DATA_CHANGED), S_OK);
        return true;
    };
    const HWND field = Find(WC_EDITW);
    SetFocus(field);
    // With the whole text selected, the typed 7 replaces 40 instead of being added to it.
    Send(field, EM_SETSEL, 0, -1);
    EXPECT_EQ(dtm.Notify(NOTIFY_VIEW_DATA_CHANGED), S_OK);
    DispatchMessages(20);

    // A real key, which waits among the input and not among the posted messages.
    keybd_event('7', 0, 0, 0);
    keybd_event('7', 0, KEYEVENTF_KEYUP, 0);
    EXPECT_TRUE(DispatchUntil([&] { return GetText(field) == L"7"; }));
    // Counts from after the key: more refreshes must follow, and none of them may put 40 back over
    // the unfinished edit.
    const size_t refreshes = dtm.Count("GetViewValues");
    EXPECT_TRUE(DispatchUntil([&] { return dtm.Count("GetViewValues") > refreshes + 5; })) << "the refreshes go on";
    EXPECT_EQ(GetText(field), L"7");

    dtm.answers.requestParameterRead = {};
    PumpMessages();
}

TEST_F(OnlineParameters, TheFrameAndAQuietControlBesideItGoOnWhileTheDtmAsksForOneRefreshAfterAnother)
{
    // A second control on the same thread, with its own DTM. It does nothing but its cyclic reads
    // every 20 ms, so it shows whether the busy control leaves time for others.
    FramedControl quiet{OnlineServer};
    quiet.dtm->properties = dtm.properties;
    quiet.dtm->properties[L"CyclicTimeInterval"] = Variant{L"20"};
    quiet.dtm->layout = dtm.layout;
    quiet.dtm->values = L"<Values><ControlData tag='1' parameterID='1' value='40' refreshing='1'/></Values>";
    ASSERT_TRUE(quiet.Start());
    Start();
    const HWND field = Find(WC_EDITW);
    // Every refresh brings a new value.
    int value = 0;
    // The counter is both the value shown and the number of view reads, which the checks below use
    // as the number of refreshes.
    dtm.answers.getViewValues = [&](const std::wstring&) {
        return L"<Values><ControlData tag='1' parameterID='1' value='" + std::to_wstring(++value) + L"'/></Values>";
    };
    struct Frame
    {
        const char* name;
        UINT period;
        DWORD tickTakes;
    };
    for (const auto& [name, period, tickTakes] :
         {Frame{"a timer of 50 ms", 50, 0}, Frame{"a timer that is always due", 10, 20}})
    {
        for (const long request : {NOTIFY_VIEW_DATA_CHANGED, NOTIFY_VIEW_DATA_RELOAD})
        {
            SCOPED_TRACE(std::string{name} + ", " + std::to_string(request));
            // Gone before the messages are pumped, which a timer that is always due would keep going.
            auto frame = std::make_unique<FrameWindow>(period, tickTakes);
            dtm.answers.requestParameterRead = [&](long) {
                EXPECT_EQ(dtm.Notify(request), S_OK);
                return true;
            };
            EXPECT_EQ(dtm.Notify(request), S_OK);
            // Gets the chain of refreshes going before the starting counts are taken.
            DispatchMessages(20);

            const int ticks = frame->ticks;
            const int paintings = frame->paintings;
            const int refreshes = value;
            const size_t quietReads = quiet.dtm->Count("RequestParameterRead");
            InvalidateRect(frame->Hwnd(), nullptr, TRUE);
            // The field must show the newest value and have nothing left to paint; the text alone
            // would not prove that it was drawn.
            const auto fieldIsDrawn = [&] {
                return GetText(field) == std::to_wstring(value) && !GetUpdateRect(field, nullptr, FALSE);
            };
            // The result is not used, since the expectations below repeat the parts of the
            // condition and name the one that did not hold.
            DispatchUntil([&] {
                return frame->ticks > ticks + 1 && frame->paintings > paintings && fieldIsDrawn() &&
                       quiet.dtm->Count("RequestParameterRead") > quietReads + 1 && value > refreshes + 5;
            });
            EXPECT_GT(frame->ticks, ticks + 1) << "the frame's timer ticks";
            EXPECT_GT(frame->paintings, paintings) << "the frame paints";
            EXPECT_TRUE(fieldIsDrawn()) << "the refreshed field is drawn";
            EXPECT_GT(quiet.dtm->Count("RequestParameterRead"), quietReads + 1) << "the quiet control reads";
            EXPECT_GT(value, refreshes + 5) << "the refreshes go on";

            // The order matters: first the refreshes end, then the frame's timer goes with its
            // window, and only then can the queue run empty.
            dtm.answers.requestParameterRead = {};
            frame.reset();
            PumpMessages();
        }
    }
}

TEST_F(OnlineParameters, ARefreshBroughtOnInsideARefreshFollowsIt)
{
    SetValues(L"<ControlData tag='2' parameterID='2' value='7'/>");
    dtm.viewLayouts[2] = LayoutXml(L"", ViewXml(2, FieldXml(L"2")));
    Start();

    // The DTM asks the user inside the write, who picks the second page meanwhile; the DTM then reports that page
    // as changed inside the refresh that follows the edit.
    dtm.Once("SetParameterValue", [&] { SelectPage(2); });
    // The second GetViewValues is that of the refresh after the edit; the first came from picking
    // the page. The notification raises the count to three, so it is not repeated.
    dtm.onCall = [&](const standins::DtmCall& call) {
        if (call.operation == "SendCommand" && call.arguments.at(1) == L"12" && dtm.Count("GetViewValues") == 2)
        {
            EXPECT_EQ(dtm.Notify(NOTIFY_VIEW_CHANGED), S_OK);
        }
    };
    Enter(L"5");
    PumpMessages();
    dtm.onCall = {};
    // Three refreshes, each with its fetch, its command and its read. The last one starts after
    // the read of the second, which shows that it follows and is not nested. The report of the
    // written parameter 1 stands between the first two.
    EXPECT_THAT(TakeCalls({"GetViewValues", "SendCommand", "RequestParameterRead"}),
                ElementsAre(L"GetViewValues(2)", L"SendCommand(2, 12)", L"RequestParameterRead(2, 2, 0)",
                            L"SendCommand(2, 13, 1)", L"GetViewValues(2)", L"SendCommand(2, 12)",
                            L"RequestParameterRead(2, 2, 0)", L"GetViewValues(2)", L"SendCommand(2, 12)",
                            L"RequestParameterRead(2, 2, 0)"));
    EXPECT_TRUE(ShowsField(L"2"));
}

// The frame may take the window away while the DTM answers the read of a refresh. What is left of the refresh has no
// view to show the values in, and asks the DTM nothing more: no reads, no word of a refreshed view, no cyclic reads.
TEST_F(OnlineParameters, ARefreshWhoseWindowGoesDuringTheReadAsksNothingMore)
{
    dtm.properties[L"CyclicTimeInterval"] = Variant{L"50"};
    SetValues(L"<ControlData tag='1' parameterID='1' value='7' refreshing='1'/>");
    Start();
    dtm.calls.clear();
    Texts before;
    // Takes the log as it is when the window goes, which separates the calls before that moment
    // from those after it.
    dtm.Once("GetViewValues", [&] {
        ui.DeactivateControl();
        before = TakeCalls();
    });
    Notify(NOTIFY_VIEW_DATA_CHANGED);
    const DWORD start = GetTickCount();
    // 150 ms are three periods of the cyclic timer, time enough for a timer left running to show
    // itself.
    EXPECT_TRUE(PumpUntil([&] { return GetTickCount() - start > 150; }));
    // Proves that the callback ran; otherwise the empty log below would mean nothing.
    ASSERT_THAT(before, ElementsAre(L"GetViewValues(2)"));
    EXPECT_THAT(TakeCalls(), IsEmpty());
}

TEST_F(OnlineParameters, CyclicReadsRunWhileTheViewHasRefreshingValues)
{
    // Parameter 4 is not marked as refreshing and must be missing from the cyclic reads, which
    // alternate between 3 and 5.
    const std::wstring refreshing = L"<ControlData parameterID='3' refreshing='1'/><ControlData parameterID='4'/>"
                                    L"<ControlData parameterID='5' refreshing='1'/>";
    const auto reads = [&] { return dtm.Count("RequestParameterRead"); };
    // Several periods pass, and a timer that is due ticks at the latest in the last round of messages.
    const auto expectNoReads = [&] {
        dtm.calls.clear();
        const DWORD start = GetTickCount();
        EXPECT_TRUE(PumpUntil([&] { return GetTickCount() - start > 150; }));
        PumpMessages();
        EXPECT_EQ(reads(), 0u);
    };
    dtm.properties[L"CyclicTimeInterval"] = Variant{L"50"};
    SetValues(refreshing);
    Start();

    // A read that fails does not hold up the others.
    dtm.Fail("RequestParameterRead");
    // Four reads are two full rounds, although each of them fails.
    ASSERT_TRUE(PumpUntil([&] { return reads() >= 4; }));
    const Texts calls = TakeCalls();
    for (size_t index = 0; index < calls.size(); ++index)
        EXPECT_EQ(calls[index], index % 2 ? L"RequestParameterRead(2, 5, 0)" : L"RequestParameterRead(2, 3, 0)");

    // Without values for the second page the control knows of nothing to refresh there, and the
    // cycle of the first page must not go on.
    dtm.Fail("GetViewValues");
    SelectPage(2);
    expectNoReads();

    dtm.Restore();
    SelectPage(1);
    dtm.calls.clear();
    ASSERT_TRUE(PumpUntil([&] { return reads() >= 2; }));
    // The release arrives in the middle of a refresh. After it the control must be unregistered as
    // its last call, and what remains of the refresh must not start the timer again.
    dtm.Once("SendCommand", [&] { ui.PrepareToRelease(); });
    Notify(NOTIFY_VIEW_DATA_CHANGED);
    EXPECT_EQ(dtm.Log().back(), L"UnregisterUI(invoke-1, true)");
    expectNoReads();
}

} // namespace
} // namespace zelvan::test
