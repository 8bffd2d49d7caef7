#include "framework/controls/FdtControlFactory.h"
#include "framework/controls/FdtCustomComboBoxControl.h"
#include "tests/controls/InputFixture.h"

namespace zelvan::test
{
namespace
{

const std::wstring Choices = L"<Choice caption='Stop' tag='s'/><Choice caption='Open' tag='o'/>"
                             L"<Choice caption='Close' tag='c'/>";

Edit Chosen(const std::wstring& tag)
{
    return {eComboBoxSet, L"7", tag};
}

class ComboBoxFixture : public InputFixture
{
protected:
    void ShowStop(const std::wstring& element, const std::wstring& attributes = {})
    {
        Show(element, attributes, Choices);
        Update(L"value='s'");
    }

    std::wstring Shown() const { return GetText(Field()); }

    HWND OpenList() const
    {
        SetFocus(Field());
        Send(Field(), CB_SHOWDROPDOWN, TRUE);
        return List();
    }

    HWND List() const
    {
        COMBOBOXINFO info{.cbSize = sizeof info};
        GetComboBoxInfo(Field(), &info);
        return info.hwndList;
    }

    static POINT ItemPoint(HWND list, int index)
    {
        RECT item{};
        Send(list, LB_GETITEMRECT, index, &item);
        return {item.left + 5, item.top + 5};
    }

    void Pick(int index) const
    {
        const HWND list = OpenList();
        ClickAt(list, ItemPoint(list, index));
    }
};

class BothComboBoxes : public ComboBoxFixture, public testing::WithParamInterface<std::string>
{
protected:
    const std::wstring element{GetParam().begin(), GetParam().end()};
};

INSTANTIATE_TEST_SUITE_P(, BothComboBoxes, testing::Values("FdtComboBoxControl", "FdtCustomComboBoxControl"),
                         [](const auto& info) { return info.param; });

TEST_P(BothComboBoxes, DataSelectByTagAndMayBringNewChoices)
{
    ShowStop(element);
    const std::pair<std::wstring, std::wstring> cases[] = {
        {L"value='c'", L"Close"}, {L"value='x'", L""}, {L"value='o' available='0'", L"Open"}, {L"", L""}};
    for (const auto& [attributes, shown] : cases)
    {
        Update(attributes);
        EXPECT_EQ(Shown(), shown);
    }

    Update(L"value='s'",
           L"<ChoiceCollection><Choice caption='Zu' tag='c'/><Choice caption='Halt' tag='s'/></ChoiceCollection>");
    EXPECT_EQ(Shown(), L"Halt");
    EXPECT_EQ(Send(Field(), CB_GETCOUNT), 2);
    Pick(0);
    EXPECT_THAT(TakeEdits(), ElementsAre(Chosen(L"c")));
}

TEST_P(BothComboBoxes, EqualChoicesDoNotRefillTheList)
{
    ShowStop(element);
    Send(Field(), CB_SETITEMDATA, 0, 99);
    Update(L"value='s'", L"<ChoiceCollection>" + Choices + L"</ChoiceCollection>");
    EXPECT_EQ(Send(Field(), CB_GETITEMDATA, 0), 99);
}

TEST_P(BothComboBoxes, LookingThroughTheListSendsNothing)
{
    ShowStop(element);
    Pick(0);
    const std::function<void()> waysOut[] = {[] { PressKey(VK_ESCAPE); }, [&] { Leave(); },
                                             [&] { ui.SetEditable(true); }};
    for (const auto& wayOut : waysOut)
    {
        const HWND list = OpenList();
        const POINT point = ItemPoint(list, 2);
        Send(list, WM_MOUSEMOVE, 0, MAKELPARAM(point.x, point.y));
        ASSERT_EQ(Send(Field(), CB_GETCURSEL), 2);
        wayOut();
        Leave();
        EXPECT_EQ(Shown(), L"Stop");
    }
    EXPECT_THAT(TakeEdits(), IsEmpty());
}

TEST_P(BothComboBoxes, ARejectedChoiceShowsTheReasonAndCanBeTriedAgain)
{
    ShowStop(element);
    ui.model.rejection = L"Locked";
    Pick(1);
    EXPECT_EQ(State(), ControlStateError);
    EXPECT_EQ(IconTooltip(), L"Locked");
    Pick(1);
    EXPECT_THAT(TakeEdits(), ElementsAre(Chosen(L"o"), Chosen(L"o")));
    Update(L"value='s'");
    EXPECT_EQ(State(), ControlStateNormal);
}

TEST_P(BothComboBoxes, TheListOpensSevenLinesHigh)
{
    std::wstring many;
    for (int i = 0; i < 20; ++i)
        many += L"<Choice caption='A'/>";
    Show(element, L"", many);
    const int line = Send(Field(), CB_GETITEMHEIGHT, -1);
    EXPECT_THAT(Height(ScreenRect(OpenList())), testing::AllOf(testing::Gt(4 * line), testing::Le(7 * line)));
}

TEST_P(BothComboBoxes, StayDisabledWhenTheLayoutSaysSo)
{
    ShowStop(element, L"enabled='0'");
    EXPECT_FALSE(IsWindowEnabled(Field()));
}

TEST_P(BothComboBoxes, SurviveBeingClosedByAClickInTheList)
{
    ShowStop(element);
    ExpectToOutliveItsClicks(List());
    ExpectToSurviveClosingIn([&] { Pick(1); });
}

TEST_P(BothComboBoxes, AttachedWindowsWorkAndOutliveTheControl)
{
    ui.ShowControls(L"");
    const auto attach = [&](HWND label, HWND icon, HWND comboBox, HWND unit) {
        auto control = element == CFdtCustomComboBoxControl::TypeName
                           ? std::make_unique<CFdtCustomComboBoxControl>(1, ControlSite{ui.View(), &ui.controller})
                           : std::make_unique<CFdtComboBoxControl>(1, ControlSite{ui.View(), &ui.controller});
        control->SetTag(L"7");
        control->AttachWindows(label, icon, comboBox, unit);
        control->Create();
        control->SetChoices(CFdtControlFactory::ReadChoices(XmlNode::Parse(L"<C>" + Choices + L"</C>").Child(L"C")));
        control->Update(XmlNode::Parse(L"<D value='s' label='Valve' unit='%'/>").Child(L"D"));
        return control;
    };

    const HWND label = CreateInView(WC_STATICW), icon = CreateInView(WC_STATICW, SS_ICON),
               comboBox = CreateInView(WC_COMBOBOXW, CBS_DROPDOWNLIST | WS_TABSTOP, RectAt(0, 0, 90, 100)),
               unit = CreateInView(WC_STATICW);
    {
        const auto control = attach(label, icon, comboBox, unit);
        EXPECT_EQ(GetText(comboBox), L"Stop");
        EXPECT_EQ(GetText(label) + GetText(unit), L"Valve%");
        EXPECT_TRUE(HasStyle(label, SS_NOTIFY) && HasStyle(icon, SS_NOTIFY));
        EXPECT_TRUE(Send(icon, STM_GETICON));
        SetFocus(comboBox);
        PressKey(VK_DOWN);
        Leave();
        control->Destroy();
    }
    EXPECT_THAT(TakeEdits(), ElementsAre(Chosen(L"o")));
    EXPECT_TRUE(IsWindow(label) && IsWindow(icon) && IsWindow(comboBox) && IsWindow(unit));

    const HWND disabled = CreateInView(WC_COMBOBOXW, CBS_DROPDOWNLIST | WS_DISABLED, RectAt(0, 0, 90, 100));
    const auto control = attach(nullptr, nullptr, disabled, nullptr);
    EXPECT_FALSE(IsWindowEnabled(disabled)) << "the layout's word counts";
}

TEST_P(BothComboBoxes, SurviveBeingClosedByAKeyOrTheLossOfFocus)
{
    ShowStop(element);
    OpenList();
    ExpectToSurviveClosingIn([&] {
        PressKey(VK_DOWN);
        Leave();
    });
}

using ComboBox = ComboBoxFixture;

TEST_F(ComboBox, SendsEveryStepAtOnce)
{
    ShowStop(L"FdtComboBoxControl");
    SetFocus(Field());
    for (const BYTE key : {VK_DOWN, VK_DOWN, VK_DOWN, VK_UP, VK_RETURN})
        PressKey(key);
    Leave();
    EXPECT_THAT(TakeEdits(), ElementsAre(Chosen(L"o"), Chosen(L"c"), Chosen(L"o")));
}

TEST_F(ComboBox, IsDisabledWhileReadOnly)
{
    ShowStop(L"FdtComboBoxControl");
    Update(L"enabled='false'");
    EXPECT_FALSE(IsWindowEnabled(Field()));
    Update(L"");
    EXPECT_TRUE(IsWindowEnabled(Field()));
    ui.SetEditable(false);
    EXPECT_FALSE(IsWindowEnabled(Field()));
}

using CustomComboBox = ComboBoxFixture;

TEST_F(CustomComboBox, SendsOnEnterAndOnLeavingUntilAnUpdateConfirms)
{
    ShowStop(L"FdtCustomComboBoxControl");
    SetFocus(Field());
    for (const BYTE key : {VK_RETURN, VK_DOWN, VK_DOWN})
        PressKey(key);
    EXPECT_THAT(TakeEdits(), IsEmpty());

    PressKey(VK_RETURN);
    EXPECT_EQ(State(), ControlStateModified);
    Leave();
    EXPECT_THAT(TakeEdits(), ElementsAre(Chosen(L"c"), Chosen(L"c")));

    for (const std::wstring attributes : {L"value='c'", L"value='unknown' modified='1'"})
    {
        Update(attributes);
        SetFocus(Field());
        Leave();
    }
    EXPECT_THAT(TakeEdits(), IsEmpty());
}

TEST_F(CustomComboBox, DataLeaveAChoiceAloneUntilItIsCommitted)
{
    ShowStop(L"FdtCustomComboBoxControl");
    SetFocus(Field());
    PressKey(VK_DOWN);
    Update(L"value='s' unit='%' semanticError='Busy'");
    EXPECT_EQ(Shown(), L"Open");
    EXPECT_TRUE(FindText(ui.ViewWindow(), L"%")) << "everything but the value applies at once";
    EXPECT_EQ(IconTooltip(), L"Busy");
    PressKey(VK_RETURN);
    EXPECT_THAT(TakeEdits(), ElementsAre(Chosen(L"o")));

    // After the commit the data show again, and what they show is not sent back.
    Update(L"value='c'");
    EXPECT_EQ(Shown(), L"Close");
    PressKey(VK_RETURN);
    Leave();
    EXPECT_THAT(TakeEdits(), IsEmpty());
}

TEST_F(CustomComboBox, DataThatMakeItReadOnlyTakeAwayAChoiceNotCommitted)
{
    ShowStop(L"FdtCustomComboBoxControl");
    const std::function<void()> closings[] = {[&] { Update(L"value='s' enabled='0'"); },
                                              [&] {
                                                  ui.SetEditable(false);
                                                  Update(L"value='s'");
                                              }};
    for (const auto& close : closings)
    {
        SetFocus(Field());
        PressKey(VK_DOWN);
        ASSERT_EQ(Shown(), L"Open");
        close();
        EXPECT_EQ(Shown(), L"Stop");

        // Open again, it holds the device's choice, which is not sent back.
        ui.SetEditable(true);
        Update(L"value='s'");
        PressKey(VK_RETURN);
        Leave();
    }
    EXPECT_THAT(TakeEdits(), IsEmpty());
}

TEST_F(CustomComboBox, AChoiceAfterDataWithoutAValueIsSent)
{
    Show(L"FdtCustomComboBoxControl", L"", Choices);
    Update(L"");
    Pick(1);
    EXPECT_THAT(TakeEdits(), ElementsAre(Chosen(L"o")));
    EXPECT_EQ(State(), ControlStateModified);
}

// ZelvanOnline refreshes its values every few seconds.
TEST_F(CustomComboBox, TheOpenListOutlivesARefreshButNotTheTurnToReadOnly)
{
    ShowStop(L"FdtCustomComboBoxControl");
    const HWND list = OpenList();
    Update(L"value='s'");
    ASSERT_TRUE(Send(Field(), CB_GETDROPPEDSTATE));
    ClickAt(list, ItemPoint(list, 2));
    EXPECT_THAT(TakeEdits(), ElementsAre(Chosen(L"c")));

    OpenList();
    ui.SetEditable(false);
    EXPECT_FALSE(Send(Field(), CB_GETDROPPEDSTATE));
}

TEST_F(CustomComboBox, WhileReadOnlyIsGreyAndPutsTheSelectionBack)
{
    ShowStop(L"FdtCustomComboBoxControl");
    constexpr POINT behindTheText{100, 10};
    EXPECT_EQ(PixelAt(Field(), behindTheText), GetSysColor(COLOR_WINDOW));
    ui.SetEditable(false);
    EXPECT_EQ(PixelAt(Field(), behindTheText), GetSysColor(COLOR_BTNFACE));
    EXPECT_TRUE(IsWindowEnabled(Field()));

    Pick(1);
    EXPECT_EQ(Shown(), L"Stop");
    PressKey(VK_DOWN);
    EXPECT_EQ(Shown(), L"Stop");
    PressKey(VK_RETURN);
    Leave();
    EXPECT_THAT(TakeEdits(), IsEmpty());
}

} // namespace
} // namespace zelvan::test
