// The simulated actuator that scripts/run shows, driven as a new user would drive it.
#include "standins/actuator/OnlineDevice.h"
#include "standins/actuator/SimulatedDevice.h"
#include "tests/online/OnlineFixture.h"
#include "tests/support/Tooltips.h"

namespace zelvan::test
{
namespace
{

using testing::Each;
using testing::Not;
using testing::StartsWith;

// Its constructor body runs after that of OnlineFixture, which has already set a small layout of
// two pages, so what SimulateOnline sets on the same DTM comes last.
class OnlineActuator : public OnlineFixture
{
protected:
    OnlineActuator()
    {
        RegisterServer(LedServer);
        standins::SimulateOnline(dtm);
    }

    // Starts the control and waits until the checks are over and the pages are there.
    void StartOnline()
    {
        // A failed ASSERT_TRUE returns from this helper alone; the test that called it goes on
        // with its next step.
        ASSERT_TRUE(ui.Start());
        ASSERT_TRUE(PumpUntil([this] { return IsWindowVisible(Tree()) && TreeView_GetCount(Tree()) > 0; }));
    }

    // Every text on the screen: of windows, tree entries, list entries, toolbar buttons, status panes and tooltips.
    Texts ScreenTexts() const
    {
        Texts texts;
        // IsWindowVisible is also false for a child of a hidden parent, so the controls of a
        // hidden page drop out with the page.
        const auto shown = [this](std::wstring_view className) {
            std::vector<HWND> windows = FindWindows(ui.ControlWindow(), className);
            std::erase_if(windows, [](HWND window) { return !IsWindowVisible(window); });
            return windows;
        };
        for (const HWND window : shown({}))
        {
            texts.push_back(GetText(window));
            texts.push_back(TooltipOf(window));
        }
        for (const HWND list : shown(WC_COMBOBOXW))
        {
            for (int index = 0; index < Send(list, CB_GETCOUNT); ++index)
            {
                // CB_GETLBTEXT is given no buffer size, so an entry must fit into 256 characters
                // with its terminator. The same holds for the panes below.
                wchar_t item[256] = {};
                Send(list, CB_GETLBTEXT, index, item);
                texts.push_back(item);
            }
        }
        for (const HWND toolbar : shown(TOOLBARCLASSNAMEW))
        {
            for (int index = 0; index < Send(toolbar, TB_BUTTONCOUNT); ++index)
            {
                // The loop counts by position, but a tooltip is asked for by command id;
                // TB_GETBUTTON leads from one to the other.
                TBBUTTON button{};
                Send(toolbar, TB_GETBUTTON, index, &button);
                texts.push_back(ToolTipOf(toolbar, button.idCommand));
            }
        }
        for (const HWND status : shown(STATUSCLASSNAMEW))
        {
            for (int pane = 0; pane < Send(status, SB_GETPARTS); ++pane)
            {
                wchar_t text[256] = {};
                Send(status, SB_GETTEXTW, pane, text);
                texts.push_back(text);
            }
        }
        // The walk follows the expanded entries; the children of a collapsed entry are not
        // reached.
        for (HTREEITEM item = TreeView_GetRoot(Tree()); item; item = TreeView_GetNextVisible(Tree(), item))
            texts.push_back(ItemText(item));
        std::erase(texts, L"");
        return texts;
    }

    // Two hashes at the start mark a key that the DTM had no text for, as Key in the fixture
    // builds it. The check covers what is visible at the moment of the call, so it has to be
    // repeated after each step that changes the screen.
    void ExpectPlainTexts() const
    {
        const Texts texts = ScreenTexts();
        EXPECT_THAT(texts, Each(Not(StartsWith(L"##"))));
        EXPECT_THAT(texts, Each(Not(HasSubstr(L"$"))));
    }

    // Asks the way the toolbar's tooltip does.
    static std::wstring ToolTipOf(HWND toolbar, int commandId)
    {
        const auto tooltip = reinterpret_cast<HWND>(Send(toolbar, TB_GETTOOLTIPS));
        // The answer may be written into szText or lpszText may be pointed elsewhere. Starting
        // with lpszText on the zeroed szText covers both, and gives an empty text where nobody
        // answers.
        NMTTDISPINFOW info{.hdr = {tooltip, static_cast<UINT_PTR>(commandId), TTN_GETDISPINFOW}};
        info.lpszText = info.szText;
        Send(toolbar, WM_NOTIFY, commandId, &info);
        return info.lpszText;
    }

    // A label longer than 255 characters is cut, because cchTextMax bounds the copy.
    std::wstring ItemText(HTREEITEM item) const
    {
        wchar_t text[256] = {};
        TVITEMW entry{.mask = TVIF_TEXT, .hItem = item, .pszText = text, .cchTextMax = std::size(text)};
        TreeView_GetItem(Tree(), &entry);
        return text;
    }

    // The heading of the page that the entry of the navigation tree shows.
    static std::wstring HeadingOf(const std::wstring& entry)
    {
        // Goes through the layout in two steps: the entry with this label names a view id, and the
        // view with that id holds the caption. The labels therefore have to tell the entries
        // apart.
        const XmlNode layout = standins::EmbeddedDocument(L"OnlineLayout");
        const XmlNode view = layout.FindByAttribute(
            L"//GenericView", L"viewId",
            layout.FindByAttribute(L"//Entry", L"label", entry).Attribute(L"assignedApplicationViewId", L""));
        return view.Select(L"FdtCaptionControl").Attribute(L"label", L"");
    }

    // An index into the result counts the visible edit fields, in the order in which FindWindows
    // gives them.
    Texts FieldTexts() const
    {
        Texts texts;
        for (const HWND field : FindWindows(ui.ControlWindow(), WC_EDITW))
        {
            if (IsWindowVisible(field))
                texts.push_back(GetText(field));
        }
        return texts;
    }

    // Selects the page and waits until the device has answered what the page reads, as a user takes longer to type.
    void OpenPage(int number)
    {
        // Compares two counts over the whole call log: after three requested reads, three
        // descriptions must have been fetched. A page that requests nothing passes as soon as the
        // earlier reads are answered.
        SelectPage(number);
        ASSERT_TRUE(
            PumpUntil([this] { return dtm.Count("GetParameterDescription") >= dtm.Count("RequestParameterRead"); }));
    }

    // The awaited text must not be on the screen before the click, or the wait ends at once and
    // proves nothing.
    void ClickAndWaitFor(std::wstring_view button, std::wstring_view shown)
    {
        Click(Shown(button));
        ASSERT_TRUE(PumpUntil([&] { return Shown(shown); })) << testing::PrintToString(shown);
    }
};

TEST_F(OnlineActuator, ShowsEveryPageAndTheCalibrationInPlainEnglish)
{
    // StartOnline would wait past the message about reading the parameters, whose texts are to be
    // checked too.
    ASSERT_TRUE(ui.Start());
    ASSERT_TRUE(PumpUntil([this] { return Shown(L"Reading the parameters from the device..."); }));
    ExpectPlainTexts();
    ASSERT_TRUE(PumpUntil([this] { return IsWindowVisible(Tree()) && TreeView_GetCount(Tree()) > 0; }));

    std::vector<HTREEITEM> entries;
    for (HTREEITEM item = TreeView_GetRoot(Tree()); item; item = TreeView_GetNextVisible(Tree(), item))
        entries.push_back(item);
    // SelectPage and OpenPage count along this same walk, so an entry added or moved here shifts
    // the page numbers in the other tests.
    EXPECT_EQ(entries.size(), 7U);
    for (const HTREEITEM entry : entries)
    {
        const std::wstring label = ItemText(entry);
        SCOPED_TRACE(testing::PrintToString(label));
        TreeView_SelectItem(Tree(), entry);
        PumpMessages();
        EXPECT_TRUE(Shown(HeadingOf(label)));
        ExpectPlainTexts();
    }

    // The loop above ended on the last entry, number 7, which is the page with this button.
    ClickAndWaitFor(L"Calibrate...", L"Calibrate the end positions: step 1 of 3");
    ExpectPlainTexts();
    ClickAndWaitFor(L"Next", L"Calibrate the end positions: step 2 of 3");
    ExpectPlainTexts();
    Enter(L"1.5");
    ClickAndWaitFor(L"Next", L"Calibrate the end positions: step 3 of 3");
    EXPECT_THAT(FieldTexts(), Contains(L"1.5"));
    ExpectPlainTexts();
    Click(Shown(L"Finish"));
    // The heading alone is not enough: the tree must also take input again before the test goes on
    // to another page.
    ASSERT_TRUE(PumpUntil([this] { return Shown(L"Calibration") && IsWindowEnabled(Tree()); }));

    // SelectPage does not wait for answers from the device as OpenPage does, so the offset must
    // show once the messages at hand are dispatched.
    SelectPage(3);
    EXPECT_THAT(FieldTexts(), Contains(L"1.5"));
}

TEST_F(OnlineActuator, CalibratesThePositionsInTheOrderChosenOnTheFirstPage)
{
    StartOnline();
    OpenPage(7);
    ClickAndWaitFor(L"Calibrate...", L"Calibrate the end positions: step 1 of 3");
    const HWND first = Find(WC_COMBOBOXW);
    SetFocus(first);
    // One step down from the preselected entry chooses the open position, which swaps what steps 2
    // and 3 ask for.
    Send(first, WM_KEYDOWN, VK_DOWN);
    PumpMessages();
    ASSERT_EQ(GetText(first), L"The open position");

    ClickAndWaitFor(L"Next", L"Drive the valve fully open with the local controls, then enter the offset.");
    EXPECT_TRUE(Shown(L"Calibrate the end positions: step 2 of 3"));
    Enter(L"2.5");
    ClickAndWaitFor(L"Next", L"Drive the valve into its seat with the local controls, then enter the offset.");
    EXPECT_TRUE(Shown(L"Calibrate the end positions: step 3 of 3"));
    // The open offset as entered, then the closed one to enter.
    EXPECT_THAT(FieldTexts(), ElementsAre(L"2.5", L"0.5"));
    // Index 1 is the closed offset here; field 0 keeps the 2.5 entered one step earlier.
    Enter(L"0.8", 1);
    Click(Shown(L"Finish"));
    ASSERT_TRUE(PumpUntil([this] { return Shown(L"Calibration") && IsWindowEnabled(Tree()); }));

    // This page lists the closed offset first whatever the order of calibration, so 0.8, entered
    // last, comes before 2.5.
    SelectPage(3);
    const Texts offsets = FieldTexts();
    ASSERT_GE(offsets.size(), 2U);
    EXPECT_EQ(offsets[0], L"0.8"); // closed
    EXPECT_EQ(offsets[1], L"2.5"); // open
}

TEST_F(OnlineActuator, ResetCountersSetsEveryCounterToZeroAndTheStartsCountOnFromThere)
{
    StartOnline();
    OpenPage(7);
    ClickAndWaitFor(L"Reset counters...", L"Reset the counters");
    Click(Shown(L"Reset"));
    ASSERT_TRUE(PumpUntil([this] { return Shown(L"Calibration") && IsWindowEnabled(Tree()); }));

    OpenPage(6);
    // Reads the field anew on each call, which lets the wait below see the count grow.
    const auto starts = [this] { return std::stol(FieldTexts().at(1)); };
    const Texts counters = FieldTexts();
    ASSERT_EQ(counters.size(), 3U); // operating hours, motor starts, torque trips
    EXPECT_EQ(counters[0], L"0");
    // Not compared with 0, since the motor may have started again between the reset and this
    // reading.
    EXPECT_LT(starts(), 3);
    EXPECT_EQ(counters[2], L"0");
    const long before = starts();
    EXPECT_TRUE(PumpUntil([&] { return starts() > before; }));
    // A small bound shows that the count goes on from zero and not from its value before the
    // reset.
    EXPECT_LT(starts(), 10);
}

TEST_F(OnlineActuator, RefusesATorqueLimitAboveTheGearboxRating)
{
    StartOnline();
    OpenPage(4);
    Enter(L"130");
    const auto refused = Contains(StartsWith(L"The gearbox of this actuator takes at most 120 Nm."));
    EXPECT_THAT(Errors(), refused);

    // 110 lies below the limit of 120, so the refusal of 130 must also disappear and not merely
    // stay unrepeated.
    Enter(L"110");
    EXPECT_THAT(Errors(), Not(refused));
}

TEST_F(OnlineActuator, MovesTheLiveValuesWithTheCyclicRefresh)
{
    StartOnline();
    OpenPage(5);
    const Texts before = FieldTexts();
    ASSERT_THAT(before, Not(IsEmpty()));
    // Taken once the page is open, so that a later call to GetViewValues would show as a
    // difference.
    const size_t viewReads = dtm.Count("GetViewValues");
    EXPECT_TRUE(PumpUntil([&] { return FieldTexts() != before; }));
    // What the device read comes as a change of each value, not of the view, which would be read again and again.
    EXPECT_EQ(dtm.Count("GetViewValues"), viewReads);
}

} // namespace
} // namespace zelvan::test
