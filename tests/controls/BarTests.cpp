// The level gauge and the float bar.
#include "framework/controls/FdtBarControl.h"
#include "framework/controls/FdtFloatBarControl.h"
#include "framework/core/views/ApplicationViewBase.h"
#include "tests/controls/InputFixture.h"
#include "tests/support/GdiObjects.h"

namespace zelvan::test
{
namespace
{

// No layout element makes this control, so the constructor adds it to an empty view by hand.
// Caption finds it by its tag, and the view owns it from AddControl on.
class Bar : public InputFixture
{
protected:
    static constexpr COLORREF Dark = RGB(0, 125, 0);
    static constexpr COLORREF Lit = RGB(0, 255, 0);

    Bar()
    {
        ui.ShowControls(L"");
        auto control = std::make_unique<CFdtBarControl>(1, ControlSite{ui.View(), &ui.controller});
        control->SetTag(L"7");
        control->Create();
        dynamic_cast<CApplicationViewBase&>(ui.View()).AddControl(std::move(control));
    }

    std::wstring Caption() const { return ui.Control<CFdtBarControl>(L"7").GetCaption(); }

    // How many of the ladder's lines have that colour. The caption begins below the part that is searched.
    int Lines(COLORREF color) const
    {
        int count = 0;
        for (int y = 0; y < 97; y += 3)
            count += PixelAt(Field(), {72, y}) == color;
        return count;
    }
};

TEST_F(Bar, TheCaptionHasAtMostTwoDecimalsAndNoTrailingZeros)
{
    // 100.004 rounds to 100.00 and so shows as 100, and -0.001 rounds to 0, which shows no minus
    // sign. Text that is no number passes unchanged.
    const std::pair<std::wstring, std::wstring> cases[] = {
        {L"12.34", L"12.34"}, {L"12.346", L"12.35"}, {L"0.10", L"0.1"},  {L"100.004", L"100"},
        {L"0", L"0"},         {L"-0.001", L"0"},     {L"-2.5", L"-2.5"}, {L"n/a", L"n/a"}};
    for (const auto& [value, shown] : cases)
    {
        Update(L"unit='%' value='" + value + L"'");
        EXPECT_EQ(Caption(), shown + L" %");
    }
    // Data with neither value nor unit reset both: the caption falls back to n/a, and the space
    // before the empty unit stays.
    Update(L"");
    EXPECT_EQ(Caption(), L"n/a ");
}

TEST_F(Bar, LightsTheLadderUpToTheValue)
{
    // Counted before the first update, while the whole ladder is dark. The check after it keeps a
    // picture without a ladder from passing, since counts expected below derive from this number.
    const int all = Lines(Dark);
    ASSERT_GT(all, 20);
    // Beyond the maximum the two lines above the ladder light up too.
    const struct
    {
        // A row without min or max keeps those of the rows before. 150 in 100 to 300 is 50 / 200,
        // a quarter of the ladder, and 300.004 still counts as 300. At 0 in the widest range half
        // the ladder is lit, so the maximum of 1e300 counts as one near 2147483647; taken as it
        // stands, it would leave next to nothing lit.
        std::wstring data;
        int lit, tolerance;
        bool outOfRange;
    } cases[] = {{L"min='100' max='300' value='150'", all / 4, 1, false},
                 {L"value='300.004'", all, 0, false},
                 {L"value='n/a'", 0, 1, false},
                 {L"value='900'", all + 2, 0, true},
                 {L"value='50'", 0, 0, true},
                 {L"min='5' max='5' value='5'", 0, 0, false},
                 {L"value='6'", all + 2, 0, true},
                 {L"min='-2147483648' max='1e300' value='0'", all / 2, 1, false},
                 {L"min='0' max='1' value='1e308'", all + 2, 0, true},
                 {L"value='-1e308'", 0, 0, true}};
    for (const auto& [data, lit, tolerance, outOfRange] : cases)
    {
        SCOPED_TRACE(testing::PrintToString(data));
        Update(data);
        EXPECT_NEAR(Lines(Lit), lit, tolerance);
        EXPECT_EQ(Control().GetSemanticErrorText(), outOfRange ? L"Process value is out of range." : L"");
    }
}

TEST_F(Bar, AMinimumWithDecimalsEndsTheUpdate)
{
    Update(L"value='1'");
    // The value is dropped along with a minimum that has decimals: the caption keeps the 1 of the
    // first update.
    Update(L"min='0.5' value='2'");
    EXPECT_EQ(Caption(), L"1 ");
}

TEST_F(Bar, OnlyZeroDisablesItAndNeitherThatNorRefreshingHarmsThePicture)
{
    Update(L"enabled='false' value='100'");
    EXPECT_TRUE(IsWindowEnabled(Field()));
    const int objects = CountGdiObjects();
    Update(L"enabled='0' value='100'");
    EXPECT_FALSE(IsWindowEnabled(Field()));
    // The disabled bar still paints its value: in row 6 the lit line begins at column 36, and the
    // pixel left of it is black.
    EXPECT_EQ(PixelAt(Field(), {36, 6}), Lit);
    EXPECT_EQ(PixelAt(Field(), {35, 6}), RGB(0, 0, 0));
    EXPECT_EQ(CountGdiObjects(), objects);
}

TEST_F(Bar, PaintsAnAttachedWindowAndLeavesItBehind)
{
    const HWND existing =
        CreateChild({.parent = ui.ViewWindow(), .className = WC_STATICW, .bounds = RectAt(200, 0, 144, 144)});
    {
        CFdtBarControl control{2, {ui.View()}};
        control.AttachWindow(existing);
        EXPECT_EQ(PixelAt(existing, {72, 6}), Dark);
        control.Destroy();
    }
    EXPECT_TRUE(IsWindow(existing));
}

class FloatBar : public InputFixture
{
protected:
    // In percent of the range, without the fraction: -48.5 in -100 to 100 is 51.5 / 200 or 25.75,
    // and the bar stands at 25.
    int Position() const { return Send(Field(), PBM_GETPOS); }
    // Of the window that shows the text, from the control's corner.
    RECT PlaceOf(std::wstring_view text) const { return PlaceOf(FindText(ui.ViewWindow(), text)); }
    RECT PlaceOf(HWND window) const
    {
        RECT place = Bounds(window);
        OffsetRect(&place, -Control().GetPosition().x, -Control().GetPosition().y);
        return place;
    }
};

TEST_F(FloatBar, StandsAtTheValueAndFlagsOneOutsideTheRange)
{
    ui.dtm->texts[L"FdtFloatBarControl_Value_Out_Of_Range"] = L"Out of range";
    Show(L"FdtFloatBarControl");
    const struct
    {
        // Each row works on what the rows before it have left. The first has no range yet, so 5 is
        // outside. Text that is no number leaves the bar at 25 but counts as an error. The last
        // raises the minimum to the maximum of 100, and such an empty range gives 0 and no error.
        std::wstring data;
        int position;
        bool inRange;
    } cases[] = {{L"value='5'", 0, false},     {L"min='-100' max='100' value='-48.5'", 25, true},
                 {L"value='n/a'", 25, false},  {L"value='-101'", 0, false},
                 {L"value='250'", 100, false}, {L"value='-100'", 0, true},
                 {L"value='100'", 100, true},  {L"min='100'", 0, true}};
    for (const auto& [data, position, inRange] : cases)
    {
        SCOPED_TRACE(testing::PrintToString(data));
        Update(data);
        EXPECT_EQ(Position(), position);
        EXPECT_EQ(State(), inRange ? ControlStateNormal : ControlStateError);
        EXPECT_EQ(TooltipOf(ui.Find(WC_STATICW)), inRange ? L"" : L"Out of range");
    }
}

TEST_F(FloatBar, ArrangesItsTextsAroundAHorizontalOrAVerticalBar)
{
    const std::wstring data = L"min='0' max='200' value='50' unit='Nm'";
    Show(L"FdtFloatBarControl", L"label='Torque'");
    Update(data);
    EXPECT_EQ(PlaceOf(L"Torque"), RectAt(21, 0, 160, 24));
    EXPECT_EQ(PlaceOf(L"50Nm"), RectAt(186, 0, 160, 24));
    EXPECT_EQ(PlaceOf(Field()), RectAt(21, 29, 325, 24));
    EXPECT_EQ(PlaceOf(L"0Nm"), RectAt(21, 58, 80, 32));
    EXPECT_EQ(PlaceOf(L"200Nm"), RectAt(266, 58, 80, 32));

    Show(L"FdtFloatBarControl", L"horizontalBar='0'");
    Update(data);
    // These data have no unit: the value loses its Nm, while the texts at the ends of the bar keep
    // theirs.
    Update(L"value='60'");
    EXPECT_TRUE(HasStyle(Field(), PBS_VERTICAL));
    EXPECT_EQ(PlaceOf(L"60"), RectAt(21, 29, 160, 24));
    EXPECT_EQ(PlaceOf(Field()), RectAt(21, 58, 24, 240));
    EXPECT_EQ(PlaceOf(L"200Nm"), RectAt(50, 58, 80, 32));
    // The bar ends at 58 + 240 = 298, and the text of the minimum begins about 16 pixels above
    // that.
    EXPECT_NEAR(PlaceOf(L"0Nm").top, 298 - 16, 4);
}

TEST_F(FloatBar, AttachedWindowsWorkAndOutliveTheControl)
{
    ui.ShowControls(L"");
    const auto make = [&](const wchar_t* kind) { return CreateChild({.parent = ui.ViewWindow(), .className = kind}); };
    const HWND bar = make(PROGRESS_CLASSW), value = make(WC_STATICW), minimum = make(WC_STATICW),
               maximum = make(WC_STATICW);
    {
        CFdtFloatBarControl control{1, {ui.View()}};
        control.AttachWindows(nullptr, nullptr, bar, value, minimum, maximum);
        control.Update(XmlNode::Parse(L"<Data min='1' max='5' value='2'/>").Child(L"Data"));
        // Destroy must leave the attached windows as they are: read after the control is gone, the
        // bar still stands at 25, since 2 in 1 to 5 is 1 / 4.
        control.Destroy();
    }
    EXPECT_EQ(Send(bar, PBM_GETPOS), 25);
    EXPECT_EQ(GetText(minimum) + GetText(value) + GetText(maximum), L"125");
}

} // namespace
} // namespace zelvan::test
