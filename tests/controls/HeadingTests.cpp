// The controls that show nothing but a text: the title bar, the caption and the block of text.
#include "framework/controls/FdtStaticControl.h"
#include "tests/controls/InputFixture.h"

namespace zelvan::test
{
namespace
{

using StaticControl = InputFixture;

// The strip paints itself, so the test reads pixels instead of styles, and repeats the reading
// after the window is disabled and after its label is emptied.
TEST_F(StaticControl, PaintsItsLabelOverTheGradientWhateverHappensToItsWindow)
{
    ui.ShowControls(L"<FdtStaticControl tag='7' label='Limits'/>");
    const HWND strip = ui.Find(WC_STATICW);
    const auto expectGradient = [&] {
        EXPECT_EQ(PixelAt(strip, {0, 0}), RGB(32, 151, 64));
        EXPECT_EQ(PixelAt(strip, {399, 19}), RGB(139, 199, 89));
    };
    // The gradient runs from left to right, so all pixels of a column are alike unless text covers
    // some of them. A column where row 10 differs from row 0 therefore holds part of a letter.
    const auto hasTextBetween = [&](int left, int right) {
        for (int x = left; x < right; ++x)
        {
            if (PixelAt(strip, {x, 10}) != PixelAt(strip, {x, 0}))
                return true;
        }
        return false;
    };
    expectGradient();
    // The label starts about 10 pixels from the left: columns 0 to 8 stay free, and columns 10 to
    // 29 hold its first letters.
    EXPECT_FALSE(hasTextBetween(0, 9));
    EXPECT_TRUE(hasTextBetween(10, 30));

    ui.SetEditable(false);
    EXPECT_FALSE(IsWindowEnabled(strip));
    expectGradient();

    // The label of the layout is the tag.
    ui.Control(L"Limits").SetLabel(L"");
    expectGradient();
    EXPECT_FALSE(hasTextBetween(10, 30));
}

TEST_F(StaticControl, AnAttachedWindowTakesTheLabelAndOutlivesIt)
{
    ui.ShowControls(L"");
    const HWND existing = CreateChild({.parent = ui.ViewWindow(), .className = WC_STATICW});
    {
        CFdtStaticControl control{1, {ui.View()}};
        // The window is handed over before Create, which then makes none of its own, as the list
        // of windows shows at the end.
        control.AttachWindows(existing);
        control.Create();
        control.SetLabel(L"Limits");
        control.Destroy();
    }
    // Destroying the control must leave both the window and the text it was given.
    EXPECT_THAT(FindWindows(ui.ViewWindow()), ElementsAre(existing));
    EXPECT_EQ(GetText(existing), L"Limits");
}

class Caption : public InputFixture
{
protected:
    // The rule is a window inside the caption's window. at(0) throws if it is missing, which fails
    // the test instead of reading past the end.
    HWND Rule() const { return FindWindows(ui.Find(WC_STATICW)).at(0); }
    int BoldWidth(std::wstring_view text) const
    {
        // The caption is drawn in bold, so it has to be measured in bold. The temporary font lives
        // until the whole expression ends, hence through the measurement.
        return MeasureText(ui.ViewWindow(), text, CreateBoldFont(DefaultGuiFont()).get()).cx;
    }
};

TEST_F(Caption, TheRuleRunsFromTheTextToTheStretchWidth)
{
    Show(L"FdtCaptionControl", L"label='Torque'");
    const HWND rule = Rule();
    Control().SetWidth(300);
    Update(L"");
    // The rule starts one bold space after the text and ends at the stretch width of 300.
    EXPECT_EQ(Bounds(rule), (RECT{BoldWidth(L"Torque "), 0, 300, 20}));

    Update(L"label='" + std::wstring(100, L'W') + L"'");
    // A hundred letters W are wider than 300, and the rule then shrinks to nothing instead of
    // getting a negative width.
    EXPECT_EQ(Width(Bounds(rule)), 0);

    Update(L"label=''");
    Control().SetWidth(0);
    // Without a label the rule starts at 0, with no space before it, and a width of 0 stands for
    // the default of 400.
    EXPECT_EQ(Bounds(rule), (RECT{0, 0, 400, 20}));
    EXPECT_THAT(FindWindows(ui.Find(WC_STATICW)), ElementsAre(rule));
}

TEST_F(Caption, TheRuleIsEtchedThroughTheMiddle)
{
    Show(L"FdtCaptionControl");
    Control().SetWidth(300);
    // In a rule 300 wide the line runs from x = 2 to x = 297, dark in row 9 and light in row 10.
    // The points at 1 and 298 and in row 8 are just outside it.
    const std::pair<POINT, int> cases[] = {{{2, 9}, COLOR_BTNSHADOW},     {{297, 9}, COLOR_BTNSHADOW},
                                           {{2, 10}, COLOR_BTNHIGHLIGHT}, {{1, 9}, COLOR_BTNFACE},
                                           {{298, 9}, COLOR_BTNFACE},     {{2, 8}, COLOR_BTNFACE}};
    for (const auto& [point, color] : cases)
        EXPECT_EQ(PixelAt(Rule(), point), GetSysColor(color)) << testing::PrintToString(point);
}

using StaticText = InputFixture;

TEST_F(StaticText, GrowsAndShrinksWithItsTextButNotBelowItsOwnHeight)
{
    ui.ShowControls(L"");
    const std::wstring line = L"Close the valve first.";
    // The control gets exactly the measured width of the sentence. The heights that follow are
    // then whole multiples of the line height: two lines for the sentence, three for the doubled
    // one.
    const SIZE size = MeasureText(ui.ViewWindow(), line);
    Show(L"FdtStaticTextControl", L"label='" + line + L"'",
         L"<OverwriteSize controlWidth='" + std::to_wstring(size.cx) + L"'/>");
    const HWND window = ui.Find(WC_STATICW);
    const auto [x, y] = Control().GetPosition();
    EXPECT_EQ(Bounds(window), RectAt(x, y, size.cx, 2 * size.cy));

    Update(L"label='" + line + line + L"!'");
    // An update without a label must keep both the text and the grown height.
    Update(L"value='1'");
    EXPECT_EQ(GetText(window), line + line + L"!");
    EXPECT_EQ(Bounds(window), RectAt(x, y, size.cx, 3 * size.cy));

    Update(L"label='Done'");
    // One line would do for this text, but the height stops at the control's own 24.
    EXPECT_EQ(Bounds(window), RectAt(x, y, size.cx, 24));
}

} // namespace
} // namespace zelvan::test
