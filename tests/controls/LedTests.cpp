/*
 * Checks a control that shows one LED with a label for each bit mask in its data. Each label
 * carries its mask as text, so the helpers find a row by its label and go from there to the
 * neighbouring host window and the LED inside it. Colours are read from the painted pixels, and
 * positions show whether rows were kept or rebuilt.
 */
#include "tests/controls/InputFixture.h"
#include "tests/support/Servers.h"

namespace zelvan::test
{
namespace
{

constexpr COLORREF Green = RGB(0, 255, 0);

// Its label is its mask.
std::wstring Bit(const std::wstring& mask, const std::wstring& attributes = {})
{
    return L"<BitEnumerator value='" + mask + L"' label='" + mask + L"' " + attributes + L"/>";
}

class Led : public InputFixture
{
protected:
    Led()
    {
        // The server has to be registered before Show, which already creates the three rows with
        // their LEDs.
        RegisterServer(LedServer);
        Show(L"FdtLEDControl", L"", Bit(L"1") + Bit(L"2") + Bit(L"4"));
    }

    HWND LabelOf(std::wstring_view mask) const { return FindText(ui.ViewWindow(), mask); }
    // The host of an LED comes right before its label in the window order, so the two must be
    // created one after the other.
    HWND HostOf(std::wstring_view mask) const { return GetWindow(LabelOf(mask), GW_HWNDPREV); }
    HWND LedOf(std::wstring_view mask) const { return GetWindow(HostOf(mask), GW_CHILD); }
    COLORREF ColorOf(std::wstring_view mask) const { return PixelAt(LedOf(mask), {11, 11}); }
    // Rows are 20 high with a gap of 5, so a host 50 below the control stands in row 2.
    int RowOf(std::wstring_view mask) const { return (Bounds(HostOf(mask)).top - Control().GetPosition().y) / 25; }
    std::vector<HWND> Windows() const { return FindWindows(ui.ViewWindow()); }
};

TEST_F(Led, IsLitWhenItSharesABitWithTheValueOrBothAreZero)
{
    const std::wstring masks[] = {L"0", L"1", L"6", L"2147483648"};
    // 5 is 4 + 1 and shares a bit with the masks 1 and 6. Without a value it counts as 0, which
    // lights the mask 0 alone. 2147483650 is the highest of 32 bits plus 2 and lights 6 and
    // 2147483648. An unreadable value keeps the one before, so the last two patterns are equal.
    const std::pair<std::wstring, std::string> cases[] = {
        {L"value='5'", "-**-"}, {L"", "*---"}, {L"value='2147483650'", "--**"}, {L"value='bad'", "--**"}};
    for (const auto& [value, expected] : cases)
    {
        Update(value, Bit(masks[0]) + Bit(masks[1]) + Bit(masks[2]) + Bit(masks[3]));
        std::string lit;
        for (const std::wstring& mask : masks)
            lit += ColorOf(mask) == Green ? '*' : '-';
        EXPECT_EQ(lit, expected) << testing::PrintToString(value);
    }
}

TEST_F(Led, TakesItsColourFromItsStatus)
{
    // A COLORREF has blue in its high byte and red in its low one, so 0x0000FF is red and 0x00FFFF
    // yellow. The last case shows that capitals count: 'Warning' is no known status and gets the
    // default green.
    const std::pair<std::wstring, COLORREF> cases[] = {{L"warning", 0x00FFFF},
                                                       {L"ok", Green},
                                                       {L"error", 0x0000FF},
                                                       {L"normal", Green},
                                                       {L"maintenance_required", 0xFF0000},
                                                       {L"out_of_specification", 0x00FFFF},
                                                       {L"function_check", 0x0080FF},
                                                       {L"failure", 0x0000FF},
                                                       {L"Warning", Green}};
    for (const auto& [status, color] : cases)
    {
        Update(L"value='1'", Bit(L"1", L"status='" + status + L"'"));
        EXPECT_EQ(ColorOf(L"1"), color) << testing::PrintToString(status);
    }
}

TEST_F(Led, KeepsItsRowsForTheSameMasksAndRebuildsThemForOthers)
{
    const auto [x, y] = Control().GetPosition();
    EXPECT_EQ(Bounds(HostOf(L"4")), RectAt(x + 186, y + 50, 20, 20));
    EXPECT_EQ(Bounds(LabelOf(L"4")), RectAt(x + 211, y + 50, MeasureText(nullptr, L"4", DefaultGuiFont()).cx, 20));

    const std::vector<HWND> windows = Windows();
    Update(L"", Bit(L"4") + Bit(L"2") + Bit(L"1"));
    // The same masks in another order keep their windows and their places, so 4 stays in row 2.
    EXPECT_EQ(Windows(), windows);
    EXPECT_EQ(RowOf(L"4"), 2);

    // With 8 in place of 1 the set is a different one, and the rows are built anew in the order of
    // the data: 4 in row 0, 8 in row 2.
    Update(L"", Bit(L"4") + Bit(L"2") + Bit(L"8"));
    EXPECT_EQ(Windows().size(), windows.size());
    EXPECT_EQ(RowOf(L"4"), 0);
    EXPECT_EQ(RowOf(L"8"), 2);

    // Equal masks share a row, which the later one fills.
    Update(L"value='4'", Bit(L"4") + Bit(L"4", L"status='error'"));
    EXPECT_EQ(Control().GetSize().cy, 20);
    EXPECT_EQ(ColorOf(L"4"), RGB(255, 0, 0));

    Update(L"");
    // Without masks no row is left, only two windows of the control itself, and the height falls
    // to 0.
    EXPECT_EQ(Windows().size(), 2u);
    EXPECT_EQ(Control().GetSize(), (SIZE{186, 0}));
}

TEST_F(Led, RowsMadeBeforeABadMaskStandInTheirPlace)
{
    Update(L"", Bit(L"8") + Bit(L"16") + Bit(L"bad"));
    // The bad mask ends the building after two rows, which must already be laid out: 20 + 5 + 20 =
    // 45.
    EXPECT_EQ(Control().GetSize().cy, 45);
    EXPECT_EQ(RowOf(L"16"), 1);
}

TEST_F(Led, RowsHaveTooltipsAndAreDisabledWhileReadOnly)
{
    Update(L"enabled='0'", Bit(L"1", L"tooltip='Too hot'"));
    EXPECT_EQ(TooltipOf(LedOf(L"1")), L"Too hot");
    EXPECT_EQ(TooltipOf(LabelOf(L"1")), L"Too hot");
    // The data's enabled='0' leaves the rows alone; only the missing permission to edit disables
    // them.
    EXPECT_TRUE(IsWindowEnabled(LabelOf(L"1")));

    ui.SetEditable(false);
    EXPECT_FALSE(IsWindowEnabled(LabelOf(L"1")));
    EXPECT_FALSE(IsWindowEnabled(HostOf(L"1")));
}

} // namespace
} // namespace zelvan::test
