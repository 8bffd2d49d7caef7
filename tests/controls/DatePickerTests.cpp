/*
 * Drives a date picker with clicks and keys and checks which dates it shows and which it sends as
 * edits. The fixture starts from 2024-03-07; the helpers then change the date by an arrow key or
 * through the drop-down calendar, Shown reads it back, and TakeEdits gives what was sent. The
 * tests turn on who owns the date on display: one that the user changed stays until it is
 * committed or the data disable the picker, while one that came from the data is not sent back
 * merely because the focus leaves.
 */
#include "framework/controls/FdtDatePickerControl.h"
#include "tests/controls/InputFixture.h"

namespace zelvan::test
{
namespace
{

Edit Date(const std::wstring& date)
{
    return {eGenericSet, L"7", date};
}

class DatePicker : public InputFixture
{
protected:
    DatePicker()
    {
        Show(L"FdtDatePickerControl");
        Update(L"value='2024-03-07'");
    }

    std::wstring Shown() const
    {
        // The control's own FormatDate writes the date, so the result can be compared directly
        // with the text of an edit.
        SYSTEMTIME date{};
        Send(Field(), DTM_GETSYSTEMTIME, 0, &date);
        return CFdtDatePickerControl::FormatDate(date);
    }

    // Steps the first part of the date; which one that is depends on the locale.
    void Step(BYTE key) const
    {
        // The click selects the leftmost part, and the arrow key then changes that part alone.
        // Tests therefore read the new date from Shown instead of assuming it.
        ClickAt(Field(), {6, 10});
        SetFocus(Field());
        PressKey(key);
    }

    // Windows runs a message loop of its own while the calendar is open, so the clicks come through the queue.
    void PickFromCalendar(int day) const
    {
        // A timer callback is a plain function that cannot capture anything, so the wanted day
        // travels in a static. It is never 0 for a real day, which leaves 0 free to mean that the
        // callback has run.
        s_day = day;
        const HWND picker = Field();
        // The button that drops the calendar down lies at the right edge, so the click goes 6
        // pixels inside it.
        const LPARAM button = MAKELPARAM(ClientRect(picker).right - 6, 10);
        PostMessageW(picker, WM_LBUTTONDOWN, MK_LBUTTON, button);
        PostMessageW(picker, WM_LBUTTONUP, 0, button);
        // Windows delivers WM_TIMER only when no posted messages are waiting, so both clicks are
        // taken from the queue before the callback asks for the calendar.
        SetTimer(picker, 99, 0, OnCalendarOpen);
        ASSERT_TRUE(PumpUntil([] { return s_day == 0; }));
    }

    static void CALLBACK OnCalendarOpen(HWND picker, UINT, UINT_PTR timer, DWORD)
    {
        // A timer repeats until it is killed, and a second run would look for day 0.
        KillTimer(picker, timer);
        ClickDay(reinterpret_cast<HWND>(Send(picker, DTM_GETMONTHCAL)), std::exchange(s_day, 0));
    }

    static void ClickDay(HWND calendar, int day)
    {
        const RECT area = ClientRect(calendar);
        // Where a day stands depends on font and theme, so the calendar is probed every 8 pixels
        // until a point hits the day.
        for (int y = 0; y < area.bottom; y += 8)
        {
            for (int x = 0; x < area.right; x += 8)
            {
                MCHITTESTINFO hit{.cbSize = MCHITTESTINFO_V1_SIZE, .pt = {x, y}};
                // Days of the neighbouring months carry further flags in the hit code. Comparing
                // for equality passes them over, so that a 7 of April is not taken for the 7 of
                // March.
                if (Send(calendar, MCM_HITTEST, 0, &hit) == MCHT_CALENDARDATE && hit.st.wDay == day)
                    return ClickAt(calendar, {x, y});
            }
        }
        FAIL() << "The calendar does not show the day";
    }

    static inline int s_day = 0;
};

TEST_F(DatePicker, ShowsTheValueOrTodayAndSendsNeither)
{
    const auto today = [] {
        SYSTEMTIME now;
        GetSystemTime(&now);
        return CFdtDatePickerControl::FormatDate(now);
    };
    // The first value is read without its leading zeros. Month 13 is refused and a missing value
    // changes nothing, so the first date is still there in the second and third pass.
    for (const std::wstring attributes : {L"value='2023-4-9'", L"value='2024-13-01'", L""})
    {
        Update(attributes);
        EXPECT_EQ(Shown(), L"2023-04-09");
    }

    // Today is taken before and after the update, as midnight may fall between the two.
    const std::wstring before = today();
    Update(L"value='07.03.2024' modified='1'");
    EXPECT_THAT(Shown(), testing::AnyOf(before, today()));
    SetFocus(Field());
    PressKey(VK_RETURN);
    Leave();
    EXPECT_THAT(TakeEdits(), IsEmpty());
}

TEST_F(DatePicker, ClosingTheCalendarSendsAnotherDateOnly)
{
    // The 7th is the date already shown, so closing the calendar on it sends nothing; the 15th
    // differs and is sent at once, without Enter or a loss of focus.
    PickFromCalendar(7);
    EXPECT_THAT(TakeEdits(), IsEmpty());
    PickFromCalendar(15);
    EXPECT_THAT(TakeEdits(), ElementsAre(Date(L"2024-03-15")));
    EXPECT_EQ(State(), ControlStateNormal);
}

TEST_F(DatePicker, EnterAndLeavingSendAChangeUntilTheNextUpdate)
{
    ui.model.rejection = L"In the past";
    Step(VK_UP);
    const Edit changed = Date(Shown());
    EXPECT_THAT(TakeEdits(), IsEmpty());
    PressKey(VK_RETURN);
    EXPECT_EQ(IconTooltip(), L"In the past");
    Leave();
    // No update came between Enter and leaving, so the same date goes out twice.
    EXPECT_THAT(TakeEdits(), ElementsAre(changed, changed));

    // The word 'yes' makes the update throw. Control().Update is called directly, since the
    // fixture's Update would not let the exception through.
    EXPECT_ANY_THROW(Control().Update(XmlNode::Parse(L"<D value='2020-01-01' enabled='yes'/>").Child(L"D")));
    SetFocus(Field());
    Leave();
    EXPECT_THAT(TakeEdits(), IsEmpty()) << "also an update that fails halfway ends the repeats";
}

TEST_F(DatePicker, DataLeaveAChangedDateAloneUntilItIsCommitted)
{
    Step(VK_UP);
    // The changed date is not committed yet, so the update below must leave it alone although it
    // brings a value.
    const std::wstring changed = Shown();
    Update(L"value='2024-03-07' semanticError='Busy'");
    EXPECT_EQ(Shown(), changed);
    EXPECT_EQ(IconTooltip(), L"Busy") << "everything but the value applies at once";
    PressKey(VK_RETURN);
    EXPECT_THAT(TakeEdits(), ElementsAre(Date(changed)));

    // After the commit the data show again, and what they show is not sent back.
    Update(L"value='2024-03-07'");
    EXPECT_EQ(Shown(), L"2024-03-07");
    PressKey(VK_RETURN);
    Leave();
    EXPECT_THAT(TakeEdits(), IsEmpty());
}

TEST_F(DatePicker, TheDevicesDateTakenBackIsNoChange)
{
    // Picked again, or stepped away from and back to: the data then show their date, and leaving writes nothing.
    const std::function<void()> waysBack[] = {[&] { PickFromCalendar(7); },
                                              [&] {
                                                  Step(VK_UP);
                                                  PressKey(VK_DOWN);
                                              }};
    // Each way ends on 2024-03-07, the date the data gave. If the control still took that for a
    // change, the update to 2024-03-09 would not show, or leaving would send an edit.
    for (const auto& wayBack : waysBack)
    {
        wayBack();
        SetFocus(Field());
        Update(L"value='2024-03-09'");
        EXPECT_EQ(Shown(), L"2024-03-09");
        Leave();
        // Puts the first date back, from which the next pass has to start.
        Update(L"value='2024-03-07'");
    }
    EXPECT_THAT(TakeEdits(), IsEmpty());
}

TEST_F(DatePicker, DataThatCloseThePickerTakeAwayAChangedDate)
{
    Step(VK_UP);
    // A disabled picker can no longer commit, so the pending date gives way to the value from the
    // data. The next update leaves enabled out, which enables the picker again.
    Update(L"value='2024-03-07' enabled='0'");
    EXPECT_EQ(Shown(), L"2024-03-07");
    Update(L"value='2024-03-07'");
    SetFocus(Field());
    Leave();
    EXPECT_THAT(TakeEdits(), IsEmpty()) << "a picker that the data closed writes nothing";
}

TEST_F(DatePicker, ADateShownInPlaceOfTheDevicesIsSentWhenPicked)
{
    // Empty and unreadable dates show today; one that the picker refuses leaves the date shown before.
    for (const std::wstring value : {L"", L"07.03.2024", L"2024-13-01"})
    {
        Update(L"value='" + value + L"'");
        const std::wstring shown = Shown();
        // The day starts at the ninth character: '2024-03-07' gives 7. Picking the very day on
        // display is still a change here, because the data do not hold that date.
        PickFromCalendar(std::stoi(shown.substr(8)));
        EXPECT_THAT(TakeEdits(), ElementsAre(Date(shown))) << testing::PrintToString(value);
    }
}

TEST_F(DatePicker, AnInvalidDateIsNotSent)
{
    ui.dtm->texts[L"UI_TEXT_22"] = L"No number";
    // A date is no number, so a numeric validator makes the picked date invalid. The date stays on
    // display with its error but is not sent.
    Update(L"", L"<Validator type='numericRange'/>");
    PickFromCalendar(15);
    EXPECT_EQ(Shown(), L"2024-03-15");
    EXPECT_EQ(IconTooltip(), L"No number");
    EXPECT_THAT(TakeEdits(), IsEmpty());
}

TEST_F(DatePicker, IsDisabledWhileReadOnly)
{
    // Three things can disable the picker: the data, the permission to edit and the layout. The
    // first two can be lifted again, but enabled='0' in the layout outweighs a later enabled='1'
    // in the data.
    Update(L"enabled='0'");
    EXPECT_FALSE(IsWindowEnabled(Field()));
    Update(L"");
    EXPECT_TRUE(IsWindowEnabled(Field()));
    ui.SetEditable(false);
    EXPECT_FALSE(IsWindowEnabled(Field()));
    ui.SetEditable(true);
    Show(L"FdtDatePickerControl", L"enabled='0'");
    Update(L"enabled='1'");
    EXPECT_FALSE(IsWindowEnabled(Field()));
}

TEST_F(DatePicker, AttachedWindowsWorkAndOutliveTheControl)
{
    ui.ShowControls(L"");
    // The tag and the windows are set before Create, and only then does the first update bring a
    // value and a label into the attached windows.
    const auto attach = [&](HWND label, HWND icon, HWND picker) {
        auto control = std::make_unique<CFdtDatePickerControl>(1, ControlSite{ui.View(), &ui.controller});
        control->SetTag(L"7");
        control->AttachWindows(label, icon, picker);
        control->Create();
        control->Update(XmlNode::Parse(L"<D value='2024-03-07' label='Service'/>").Child(L"D"));
        return control;
    };

    const HWND label = CreateInView(WC_STATICW), icon = CreateInView(WC_STATICW, SS_ICON),
               picker = CreateInView(DATETIMEPICK_CLASSW, 0, RectAt(0, 30, 150, 28));
    {
        const auto control = attach(label, icon, picker);
        // The picker finds its parts only once it has painted them.
        PumpMessages();
        EXPECT_EQ(GetText(label), L"Service");
        EXPECT_TRUE(HasStyle(icon, SS_NOTIFY));
        ClickAt(picker, {6, 10});
        SetFocus(picker);
        PressKey(VK_UP);
        PressKey(VK_RETURN);
        control->Destroy();
    }
    // Destroy came after one committed step, so there is one edit, and the three windows belong to
    // the view and must still exist.
    EXPECT_EQ(TakeEdits().size(), 1u);
    EXPECT_TRUE(IsWindow(label) && IsWindow(icon) && IsWindow(picker));

    const HWND disabled = CreateInView(DATETIMEPICK_CLASSW, WS_DISABLED, RectAt(0, 60, 150, 28));
    // The update in attach does not mention enabled, which must not enable a window that was
    // created disabled.
    const auto control = attach(nullptr, nullptr, disabled);
    EXPECT_FALSE(IsWindowEnabled(disabled)) << "the layout's word counts";
}

TEST_F(DatePicker, SurvivesBeingClosedByAClickInTheCalendar)
{
    ExpectToOutliveItsClicks(reinterpret_cast<HWND>(Send(Field(), DTM_GETMONTHCAL)));
    // Picking the 15th sends an edit, and the user interface closes inside that event, while the
    // picker is still handling the end of its calendar.
    ExpectToSurviveClosingIn([&] { PickFromCalendar(15); });
}

TEST_F(DatePicker, SurvivesBeingClosedByTheLossOfFocus)
{
    // The changed date is sent only when the focus leaves, so the picker is destroyed while it
    // handles that loss.
    Step(VK_UP);
    ExpectToSurviveClosingIn([&] { Leave(); });
}

} // namespace
} // namespace zelvan::test
