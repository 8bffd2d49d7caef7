#include "tests/online/OnlineFixture.h"

namespace zelvan::test
{
namespace
{

// Two online controls side by side in one frame, each with its own DTM, a field and the button "Calibrate".
class OnlineBesideAnother : public testing::Test
{
protected:
    OnlineBesideAnother()
    {
        for (standins::StandInDtm* dtm : {a.dtm.Get(), b.dtm.Get()})
        {
            dtm->properties[L"IsIdentityCheckNeeded"] = Variant{L"0"};
            dtm->properties[L"IsConsistencyUploadNeeded"] = Variant{L"0"};
            dtm->layout = LayoutXml(EntryXml(1, L"First") + EntryXml(2, L"Second"),
                                    ViewXml(1, OnlineFixture::FieldXml(L"1") + OnlineFixture::ButtonXml(L"Calibrate")) +
                                        ViewXml(2, OnlineFixture::FieldXml(L"2")));
        }
        SetWindowPos(b.Hwnd(), nullptr, 0, 450, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    }

    static HWND Field(const FramedControl& ui)
    {
        for (const HWND edit : FindWindows(ui.ControlWindow(), WC_EDITW))
        {
            if (IsWindowVisible(edit))
                return edit;
        }
        return nullptr;
    }

    static void Notify(const FramedControl& ui, long id, std::wstring_view text = {})
    {
        EXPECT_EQ(ui.dtm->Notify(id, text), S_OK);
        PumpMessages();
    }

    // The user has typed "15" into A's field when B does what is given: A's field keeps the focus, the next key makes
    // it "157", and nothing has been written to A's DTM.
    void ExpectTypingInAGoesOnThrough(const std::function<void()>& whatBDoes)
    {
        const HWND field = Field(a);
        ReplaceText(field, L"15");
        a.dtm->calls.clear();

        whatBDoes();
        EXPECT_EQ(GetFocus(), field);
        TypeText(L"7");
        EXPECT_EQ(GetText(field), L"157");
        EXPECT_EQ(a.dtm->Count("SetParameterValue"), 0u);
    }

    const FrameDesk desk;
    FramedControl a{OnlineServer};
    FramedControl b{OnlineServer};
};

// The user types into a field of A while B rebuilds, ends its checks, or shows or ends a method: B takes neither the
// focus nor the keys, and A's half-typed value is not written.
TEST_F(OnlineBesideAnother, WhatTheOtherIsToldLeavesTheFieldThatTheUserTypesInto)
{
    const std::wstring page =
        L"<Page clicked=''>" +
        LayoutXml(L"", ViewXml(1, OnlineFixture::FieldXml(L"p") + OnlineFixture::ButtonXml(L"Next"))) +
        L"<ControlData tag='p' value='0'/><Value tag='p' value='0'/></Page>";
    const auto startMethod = [&] { Click(FindText(b.ControlWindow(), L"Calibrate")); };
    const struct
    {
        long id;
        std::wstring text;
        std::function<void()> before;
    } cases[] = {
        {NOTIFY_LAYOUT_CHANGED, L"", [] {}},
        {NOTIFY_CONSISTENCY_END, L"success", [&] { Notify(b, NOTIFY_CONSISTENCY_START); }},
        {NOTIFY_IDENTITY_CHECK_END, L"", [&] { Notify(b, NOTIFY_IDENTITY_CHECK_START); }},
        {NOTIFY_METHOD_PAGE, page, startMethod},
        {NOTIFY_METHOD_END, L"",
         [&] {
             startMethod();
             Notify(b, NOTIFY_METHOD_PAGE, page);
         }},
    };
    ASSERT_TRUE(a.Start());
    ASSERT_TRUE(b.Start());
    for (const auto& [id, text, before] : cases)
    {
        SCOPED_TRACE(id);
        before();
        ExpectTypingInAGoesOnThrough([&] { Notify(b, id, text); });
    }
}

// A frame that opens a second control beside the first, and activates it without the focus, leaves the user typing.
TEST_F(OnlineBesideAnother, AControlStartedBesideLeavesTheFieldThatTheUserTypesInto)
{
    ASSERT_TRUE(a.Start());
    ExpectTypingInAGoesOnThrough([&] { ASSERT_TRUE(b.Start()); });
}

// Inside one control nothing changes: the rebuilt tree and the method's page take the focus from the control's own
// field, and take it where it is nowhere.
TEST_F(OnlineBesideAnother, TheControlThatHasTheFocusStillMovesIt)
{
    ASSERT_TRUE(a.Start());
    ASSERT_TRUE(b.Start());
    const HWND tree = FindWindows(b.ControlWindow(), WC_TREEVIEWW).at(0);
    for (const bool nowhere : {false, true})
    {
        SCOPED_TRACE(nowhere ? "no focus" : "focus in the control");
        nowhere ? SetFocus(nullptr) : SetFocus(Field(b));
        Notify(b, NOTIFY_LAYOUT_CHANGED);
        EXPECT_EQ(GetFocus(), tree);

        nowhere ? SetFocus(nullptr) : SetFocus(tree);
        Click(FindText(b.ControlWindow(), L"Calibrate"));
        if (nowhere)
            SetFocus(nullptr);
        Notify(b, NOTIFY_METHOD_PAGE,
               L"<Page>" + LayoutXml(L"", ViewXml(1, OnlineFixture::FieldXml(L"p"))) + L"</Page>");
        const HWND view = GetParent(Field(b));
        EXPECT_TRUE(GetFocus() == view || IsChild(view, GetFocus()));
        Notify(b, NOTIFY_METHOD_END);
    }
}

// An online control in a frame of its own, whose page holds the button "Calibrate", a date, and the fields 1 and 2,
// in this Tab order.
class FocusComingBack : public testing::Test
{
protected:
    static constexpr int PickedDay = 15;

    FocusComingBack() { Prepare(ui); }

    static void Prepare(FramedControl& ui)
    {
        ui.dtm->properties[L"IsIdentityCheckNeeded"] = Variant{L"0"};
        ui.dtm->properties[L"IsConsistencyUploadNeeded"] = Variant{L"0"};
        ui.dtm->layout = LayoutXml(EntryXml(1, L"First"),
                                   ViewXml(1, OnlineFixture::ButtonXml(L"Calibrate") +
                                                  L"<FdtDatePickerControl tag='7' label='Date'/>" +
                                                  OnlineFixture::FieldXml(L"1") + OnlineFixture::FieldXml(L"2")));
    }

    // Counted from 1.
    static HWND Field(const FramedControl& ui, size_t number)
    {
        return FindWindows(ui.ControlWindow(), WC_EDITW).at(number - 1);
    }
    static HWND Date(const FramedControl& ui) { return FindWindows(ui.ControlWindow(), DATETIMEPICK_CLASSW).at(0); }
    HWND Tree() const { return FindWindows(ui.ControlWindow(), WC_TREEVIEWW).at(0); }

    // Opens the calendar with the mouse and clicks a day in it, inside the picker's own message loop.
    static void PickFromCalendar(HWND picker)
    {
        const LPARAM button = MAKELPARAM(ClientRect(picker).right - 6, 10);
        PostMessageW(picker, WM_LBUTTONDOWN, MK_LBUTTON, button);
        PostMessageW(picker, WM_LBUTTONUP, 0, button);
        s_picked = false;
        SetTimer(picker, 1, 0, ClickDayWhenOpen);
        ASSERT_TRUE(PumpUntil([] { return s_picked; }));
        PumpUntilQuiet();
    }

    // Another window takes the activation from the frame.
    class Elsewhere : public TopWindow
    {
    public:
        Elsewhere() : TopWindow{{100, 100}} { EXPECT_EQ(GetActiveWindow(), Hwnd()); }
        static void Back(const FramedControl& ui)
        {
            SetForegroundWindow(ui.Hwnd());
            SetActiveWindow(ui.Hwnd());
            PumpMessages();
        }
    };

    FramedControl ui{OnlineServer};

private:
    static void CALLBACK ClickDayWhenOpen(HWND picker, UINT, UINT_PTR timer, DWORD)
    {
        KillTimer(picker, timer);
        const auto calendar = reinterpret_cast<HWND>(Send(picker, DTM_GETMONTHCAL));
        const RECT area = ClientRect(calendar);
        for (int y = 0; y < area.bottom; y += 4)
        {
            for (int x = 0; x < area.right; x += 4)
            {
                MCHITTESTINFO hit{.cbSize = MCHITTESTINFO_V1_SIZE, .pt = {x, y}};
                if (Send(calendar, MCM_HITTEST, 0, &hit) != MCHT_CALENDARDATE || hit.st.wDay != PickedDay)
                    continue;
                PostMessageW(calendar, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
                PostMessageW(calendar, WM_LBUTTONUP, 0, MAKELPARAM(x, y));
                s_picked = true;
                return;
            }
        }
        ADD_FAILURE() << "The calendar does not show the day";
        s_picked = true;
    }

    static inline bool s_picked = false;
};

// Not to the first window of the control, the tree, from which Tab would go to "Calibrate": back where the user was,
// so that the next Tab goes on to the next field.
TEST_F(FocusComingBack, AfterABoxADropDownOrTheFramesActivationTheFocusIsWhereTheUserLeftIt)
{
    const struct
    {
        const char* name;
        std::function<HWND()> userIsAt;
        std::function<void()> leaveAndComeBack;
        std::function<HWND()> next;
    } cases[] = {
        {"a message box", [&] { return Field(ui, 1); }, [&] { AnswerMessageBox(ui.Hwnd(), IDNO); },
         [&] { return Field(ui, 2); }},
        {"the calendar of the date", [&] { return Date(ui); }, [&] { PickFromCalendar(Date(ui)); },
         [&] { return Field(ui, 1); }},
        {"the frame activated again", [&] { return FindText(ui.ControlWindow(), L"Calibrate"); },
         [&] {
             const Elsewhere other;
             EXPECT_FALSE(HoldsFocus(ui.ControlWindow()));
             other.Back(ui);
         },
         [&] { return Date(ui); }},
    };
    ASSERT_TRUE(ui.Start());
    for (const auto& [name, userIsAt, leaveAndComeBack, next] : cases)
    {
        SCOPED_TRACE(name);
        SetFocus(userIsAt());
        leaveAndComeBack();
        EXPECT_EQ(GetFocus(), userIsAt());
        PressKey(VK_TAB);
        EXPECT_EQ(GetFocus(), next());
    }
    EXPECT_EQ(ui.dtm->Count("StartMethod"), 0u);
}

// What the user left while the frame was inactive may be gone, hidden or disabled by then: the focus goes to the
// control's first window then, as it did before, the tree, and never into what cannot take it.
TEST_F(FocusComingBack, WhatCanNoLongerTakeTheFocusDoesNotGetItBack)
{
    const struct
    {
        const char* name;
        HWND (*userIsAt)(const FramedControl&);
        long notification;
        std::wstring values;
        bool comesBack;
    } cases[] = {
        {"still there", Date, NOTIFY_VIEW_DATA_RELOAD, L"", true},
        {"hidden by its data", [](const FramedControl& ui) { return Field(ui, 1); }, NOTIFY_VIEW_DATA_RELOAD,
         L"<ControlData tag='1' visible='0'/>", false},
        {"disabled by its data", Date, NOTIFY_VIEW_DATA_RELOAD, L"<ControlData tag='7' enabled='0'/>", false},
        {"gone with a rebuild", [](const FramedControl& ui) { return Field(ui, 1); }, NOTIFY_LAYOUT_CHANGED, L"",
         false},
    };
    ASSERT_TRUE(ui.Start());
    for (const auto& [name, userIsAt, notification, values, comesBack] : cases)
    {
        SCOPED_TRACE(name);
        const HWND left = userIsAt(ui);
        SetFocus(left);
        {
            const Elsewhere other;
            ui.dtm->values = L"<Values>" + values + L"</Values>";
            EXPECT_EQ(ui.dtm->Notify(notification), S_OK);
            PumpUntilQuiet();
            other.Back(ui);
        }
        EXPECT_EQ(CanTakeFocus(left), comesBack);
        EXPECT_EQ(GetFocus(), comesBack ? left : Tree());
    }
}

// Without a shown tree the control's first window is that of the view, here "Calibrate". What the user left may be gone
// or disabled when the frame is activated again: the focus then goes where no key starts a method or writes a value.
TEST_F(FocusComingBack, WithTheTreeHiddenWhatIsGoneLeavesTheFocusWhereAKeyDoesNoHarm)
{
    std::wstring layout = ui.dtm->layout;
    layout.replace(layout.find(L"<NavigationArea>"), 16, L"<NavigationArea hide='1'>");
    ui.dtm->layout = layout;
    ASSERT_TRUE(ui.Start());
    const struct
    {
        const char* name;
        long notification;
        std::wstring values;
    } cases[] = {
        {"disabled by its data", NOTIFY_VIEW_DATA_RELOAD, L"<ControlData tag='1' enabled='0'/>"},
        {"gone with a rebuild", NOTIFY_LAYOUT_CHANGED, L""},
    };
    for (const auto& [name, notification, values] : cases)
    {
        SCOPED_TRACE(name);
        ui.dtm->values = L"<Values><ControlData tag='1' enabled='1'/></Values>";
        EXPECT_EQ(ui.dtm->Notify(NOTIFY_VIEW_DATA_RELOAD), S_OK);
        PumpUntilQuiet();
        SetFocus(Field(ui, 1));
        {
            const Elsewhere other;
            ui.dtm->values = L"<Values>" + values + L"</Values>";
            EXPECT_EQ(ui.dtm->Notify(notification), S_OK);
            PumpUntilQuiet();
            other.Back(ui);
        }
        EXPECT_TRUE(HoldsFocus(ui.ControlWindow()));
        for (const BYTE key : {VK_SPACE, VK_DOWN})
            PressKey(key);
        EXPECT_EQ(ui.dtm->Count("StartMethod"), 0u);
        EXPECT_EQ(ui.dtm->Count("SetParameterValue"), 0u);
    }
}

// Each control in the frame keeps its own memory, and takes the focus back only when it gets it itself.
TEST_F(FocusComingBack, BesideASecondControlEachGetsItsOwnFieldBack)
{
    FramedControl other{OnlineServer};
    Prepare(other);
    SetWindowPos(other.Hwnd(), nullptr, 0, 450, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    ASSERT_TRUE(ui.Start());
    ASSERT_TRUE(other.Start());
    SetFocus(Field(ui, 1));
    SetFocus(Field(other, 2));
    ASSERT_EQ(GetActiveWindow(), other.Hwnd());

    for (int round = 0; round < 2; ++round)
    {
        Elsewhere::Back(ui);
        EXPECT_EQ(GetFocus(), Field(ui, 1));
        Elsewhere::Back(other);
        EXPECT_EQ(GetFocus(), Field(other, 2));
    }
}

} // namespace
} // namespace zelvan::test
