/*
 * Drives two controls that consist of buttons, check boxes that stand for bit masks and radio
 * buttons of which one is selected, and reads back what the buttons show, the control's state and
 * the edits that reached the model. The check boxes mostly come from a layout element, while the
 * radio buttons are made in code and added to an empty view. Both share a fixture that writes the
 * buttons as a pattern such as "x--" and finds text and focus rectangle in pictures of a caption.
 * TakeEdits also empties the list of edits, so each check of it covers what was sent since the one
 * before.
 */
#include "framework/controls/FdtBitEnumeratedControl.h"
#include "framework/controls/FdtOptionControl.h"
#include "framework/core/views/ApplicationViewBase.h"
#include "tests/controls/InputFixture.h"

#include <set>

namespace zelvan::test
{
namespace
{

// Indexes and patterns run over all buttons of the view, not over those of one control: with two
// groups in the view, the second continues where the first ends.
class ButtonGroup : public InputFixture
{
protected:
    HWND Button(size_t index) const { return ui.Find(WC_BUTTONW, index); }
    std::string Checked() const
    {
        return Pattern([](HWND button) { return Send(button, BM_GETCHECK) == BST_CHECKED; });
    }
    std::string Enabled() const { return Pattern(IsWindowEnabled); }

    // What a caption shows of its text, with the focus elsewhere, and where the focus rectangle lies once its button
    // has the focus. Only the part of the caption that no other window covers counts.
    struct CaptionLook
    {
        // How far the text reaches as drawn.
        SIZE text;
        // Those of 'b', 'l', 'r' and 't' on which the rectangle lies beside the text with a free pixel between.
        std::set<char> framedSides;
        // Where the rectangle comes closer to the text than that.
        std::vector<POINT> tooClose;
    };
    CaptionLook LookAt(HWND caption, HWND button) const;
    static const inline std::set<char> AllSides{'b', 'l', 'r', 't'};
    // How far the text reaches, drawn on one line in the font of the captions.
    static SIZE InkOf(std::wstring_view text);
    // Words that a caption could break between, as wide as that on one line.
    std::wstring TextOfWidth(int width) const;

private:
    // One character for each button: "x" where the test holds.
    std::string Pattern(const std::function<bool(HWND)>& test) const
    {
        std::string pattern;
        for (const HWND button : FindWindows(ui.ViewWindow(), WC_BUTTONW))
            pattern += test(button) ? 'x' : '-';
        return pattern;
    }
};

// Takes two pictures of the caption, with the focus on the tree and then on the button. What
// differs from the background in the first is the text; what differs between the two is the focus
// rectangle. The focus stays on the button afterwards.
ButtonGroup::CaptionLook ButtonGroup::LookAt(HWND caption, HWND button) const
{
    const auto picture = [&](HWND focus) {
        SetFocus(focus);
        PumpMessages();
        return DrawnPicture(caption);
    };
    const std::vector<COLORREF> plain = picture(ui.Tree());
    const std::vector<COLORREF> focused = picture(button);

    const RECT bounds = Bounds(caption);
    const LONG width = Width(bounds);
    LONG uncovered = width;
    for (const HWND other : FindWindows(ui.ViewWindow()))
    {
        RECT overlap{};
        const RECT otherBounds = Bounds(other);
        // Everything right of the leftmost window that overlaps the caption is left out, whatever
        // the height of that window. In columns the caption begins at 186 + 25 = 211 and the next
        // button at 300, so 89 pixels of the caption count.
        if (other != caption && IntersectRect(&overlap, &bounds, &otherBounds))
            uncovered = std::min(uncovered, otherBounds.left - bounds.left);
    }
    const auto at = [&](size_t i) { return POINT{LONG(i % width), LONG(i / width)}; };

    // The caption is taller than its text, so that its bottom left pixel shows the background.
    const COLORREF background = plain[plain.size() - width];
    // Starts inside out, so that the first pixel found sets all four sides. The right and bottom
    // edges are part of the text, hence the + 1 in its size; with no pixel found, left stays
    // greater than right.
    RECT text{LONG_MAX, LONG_MAX, LONG_MIN, LONG_MIN};
    for (size_t i = 0; i < plain.size(); ++i)
    {
        if (const POINT point = at(i); point.x < uncovered && plain[i] != background)
            text = {std::min(text.left, point.x), std::min(text.top, point.y), std::max(text.right, point.x),
                    std::max(text.bottom, point.y)};
    }
    CaptionLook look{};
    if (text.left > text.right)
        return look;
    look.text = {text.right - text.left + 1, text.bottom - text.top + 1};

    for (size_t i = 0; i < plain.size(); ++i)
    {
        const POINT point = at(i);
        if (point.x >= uncovered || plain[i] == focused[i])
            continue;
        const bool across = point.y >= text.top && point.y <= text.bottom;
        const bool along = point.x >= text.left && point.x <= text.right;
        // With the text beginning at column 4, a changed pixel in column 2 or before counts for
        // the left side, as column 3 stays free; one in column 3 touches the text and is too
        // close. One pixel is enough for a side. Those beyond the corners of the text count for
        // nothing.
        if (point.x < text.left - 1 && across)
            look.framedSides.insert('l');
        else if (point.x > text.right + 1 && across)
            look.framedSides.insert('r');
        else if (point.y < text.top - 1 && along)
            look.framedSides.insert('t');
        else if (point.y > text.bottom + 1 && along)
            look.framedSides.insert('b');
        else if (point.x >= text.left - 1 && point.x <= text.right + 1 && point.y >= text.top - 1 &&
                 point.y <= text.bottom + 1)
            look.tooClose.push_back(point);
    }
    return look;
}

SIZE ButtonGroup::InkOf(std::wstring_view text)
{
    // Room on each side for strokes that reach beyond the measured extent of the text; without it
    // they would be cut off and the size come out too small.
    constexpr int border = 4;
    const SIZE extent = MeasureText(nullptr, text, DefaultGuiFont());
    const int width = extent.cx + 2 * border;
    const int height = extent.cy + 2 * border;
    const BITMAPINFO format = TopDownPictureFormat(width, height);
    void* bits = nullptr;
    const UniqueMemoryDC dc{CreateCompatibleDC(nullptr)};
    const UniqueBitmap bitmap{CreateDIBSection(dc.get(), &format, DIB_RGB_COLORS, &bits, nullptr, 0)};
    const SelectedObject selected{dc.get(), bitmap.get()};
    const SelectedObject font{dc.get(), DefaultGuiFont()};
    const RECT all{0, 0, width, height};
    FillRect(dc.get(), &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    SetTextColor(dc.get(), RGB(0, 0, 0));
    SetBkMode(dc.get(), TRANSPARENT);
    TextOutW(dc.get(), border, border, text.data(), static_cast<int>(text.size()));
    // GDI may still hold back the drawing calls; the pixels are read directly from memory below,
    // and so must be complete by then.
    GdiFlush();

    const auto* const pixels = static_cast<const COLORREF*>(bits);
    RECT ink{LONG_MAX, LONG_MAX, LONG_MIN, LONG_MIN};
    for (int y = 0; y < height; ++y)
    {
        for (int x = 0; x < width; ++x)
        {
            // The highest byte of a pixel holds no colour and must not make a white one count as
            // ink.
            if ((pixels[y * width + x] & 0xFFFFFF) != 0xFFFFFF)
                ink = {std::min(ink.left, LONG(x)), std::min(ink.top, LONG(y)), std::max(ink.right, LONG(x)),
                       std::max(ink.bottom, LONG(y))};
        }
    }
    return ink.left > ink.right ? SIZE{} : SIZE{ink.right - ink.left + 1, ink.bottom - ink.top + 1};
}

std::wstring ButtonGroup::TextOfWidth(int width) const
{
    const auto measure = [&](const std::wstring& text) {
        return MeasureText(ui.ViewWindow(), text, DefaultGuiFont()).cx;
    };
    // As many letters of the words as leave room for narrow letters of 2 and 3 pixels to make up the rest.
    std::wstring text;
    for (const wchar_t letter : std::wstring_view{L"Remote mode with the valve in an intermediate position"})
    {
        // Stops while at least 2 pixels are left, since no letter could fill a single one.
        if (measure(text + letter) > width - 2)
            break;
        text += letter;
    }
    // Never leaves a rest of 1: at 4 a "t" would do so, and two "l" are taken instead. A rest of 7
    // becomes "t", "l", "l", for 3 + 2 + 2.
    for (int rest = width - measure(text); rest >= 2; rest = width - measure(text))
        text += rest == 3 || rest >= 5 ? L't' : L'l';
    EXPECT_EQ(measure(text), width) << testing::PrintToString(text);
    return text;
}

class BitEnumerated : public ButtonGroup
{
protected:
    // The mask of the third box, 5, is made of those of the first two, 1 and 4, so that one click
    // can change several boxes. The fourth has bit 31 alone, which a signed 32-bit number cannot
    // hold as a positive value.
    void ShowBits(const std::wstring& attributes = {}, const std::wstring& children = {})
    {
        Show(L"FdtBitEnumeratedControl", attributes,
             L"<BitEnumerator value='1' label='Open' tooltip='End position'/><BitEnumerator value='4' label='Torque'/>"
             L"<BitEnumerator value='5' label='Open on torque'/><BitEnumerator value='2147483648' label='Fault'/>" +
                 children);
    }
    static Edit Bits(const std::wstring& value, bool valid = true) { return {eBitEnumSet, L"7", value, valid}; }
};

TEST_F(BitEnumerated, ABoxIsCheckedWhenAllItsBitsAreSet)
{
    ShowBits();
    // The value carries over from step to step. 5 has all bits of the masks 1, 4 and 5, but 4 has
    // only a part of mask 5, so the third box goes off. Text, a number beyond 32 bits and a
    // missing value leave the 4 in place. Data that are not available clear all boxes.
    const std::pair<const wchar_t*, const char*> steps[] = {{L"value='5'", "xxx-"},
                                                            {L"value='4'", "-x--"},
                                                            {L"value='four'", "-x--"},
                                                            {L"value='4294967296'", "-x--"},
                                                            {L"", "-x--"},
                                                            {L"value='2147483649'", "x--x"},
                                                            {L"value='7' available='0'", "----"}};
    for (const auto& [attributes, checked] : steps)
    {
        Update(attributes);
        EXPECT_EQ(Checked(), checked) << attributes;
    }
    EXPECT_THAT(TakeEdits(), IsEmpty());
}

TEST_F(BitEnumerated, ClicksSendTheWholeValueWhenItChanges)
{
    ShowBits();
    Update(L"value='7'");
    Click(Button(2));
    // The box with mask 5 was checked, so the click takes both its bits away: 7 becomes 2. No box
    // shows bit 2, yet it stays in the value, and the Space below sends 2 + 1 = 3.
    EXPECT_THAT(TakeEdits(), ElementsAre(Bits(L"2")));
    EXPECT_EQ(Checked(), "----");

    SetFocus(Button(0));
    PressKey(VK_SPACE);
    EXPECT_THAT(TakeEdits(), ElementsAre(Bits(L"3")));
    EXPECT_EQ(Checked(), "x---");
    ExpectToSurviveClosingIn([&] { Click(Button(3)); });
}

// No update follows a write that the device refuses: what the boxes show must be what the next click builds on.
TEST_F(BitEnumerated, BoxesShowTheValueAfterARefusedClick)
{
    Show(L"FdtBitEnumeratedControl", {},
         L"<BitEnumerator value='1'/><BitEnumerator value='2'/><BitEnumerator value='4'/><BitEnumerator value='5'/>");
    Update(L"value='7'");
    ui.model.rejection = L"Refused";
    Click(Button(3));
    // 7 without the bits of mask 5 is 2, and the next click makes 3 of it. Had the control gone
    // back to the old 7, that click would send 6.
    EXPECT_EQ(Checked(), "-x--");
    Click(Button(0));
    EXPECT_EQ(Checked(), "xx--");
    EXPECT_THAT(TakeEdits(), ElementsAre(Bits(L"2"), Bits(L"3")));
}

TEST_F(BitEnumerated, RejectionAndInconsistencyShowAsErrors)
{
    ShowBits();
    ui.model.rejection = L"Locked";
    Click(Button(0));
    EXPECT_EQ(State(), ControlStateError);
    EXPECT_EQ(IconTooltip(), L"Locked");

    // A value that cannot be read does not keep the flag in the same data from being taken, and
    // its text replaces that of the rejection.
    Update(L"value='bad' inconsistentFlag='Differs'");
    EXPECT_EQ(IconTooltip(), L"Differs");
    // The flag is missing here and so is gone, and this control ignores semanticError, which
    // leaves only the modification to show.
    Update(L"semanticError='Not read here' modified='1'");
    EXPECT_EQ(State(), ControlStateModified);
}

TEST_F(BitEnumerated, TheValidatorAdmitsBit31WhereItsRangeDoes)
{
    // The maximum is exactly bit 31. The first click reaches it and is valid; the second adds bit
    // 0, goes one above it, and is sent all the same but marked as invalid. Read as a signed
    // number, bit 31 would be negative and fail the minimum of 0.
    ShowBits({}, L"<Validator type='numericRange' min='0' max='2147483648'/>");
    Click(Button(3));
    EXPECT_EQ(State(), ControlStateNormal);
    Click(Button(0));
    EXPECT_EQ(State(), ControlStateError);
    EXPECT_THAT(TakeEdits(), ElementsAre(Bits(L"2147483648"), Bits(L"2147483649", false)));

    Update(L"value='2147483649'");
    EXPECT_EQ(State(), ControlStateNormal) << "data without a validator remove the layout's";
}

TEST_F(BitEnumerated, OnlyValuesWithBit31ReachTheValidatorUnsigned)
{
    struct TypeRecorder : IValidator
    {
        explicit TypeRecorder(VARTYPE& type) : type{type} {}
        bool Validate(const Variant& value) override
        {
            type = value.Type();
            return true;
        }
        std::wstring GetErrorText() const override { return {}; }
        // A reference to the test's own variable, since the control owns the recorder and the test
        // could not read a member of it.
        VARTYPE& type;
    };
    VARTYPE type = VT_EMPTY;
    ShowBits();
    Control().SetValidator(std::make_unique<TypeRecorder>(type));
    Click(Button(0));
    EXPECT_EQ(type, VT_I4);
    // Bits 0 and 31 together are 2147483649, which is more than VT_I4 can hold.
    Click(Button(3));
    EXPECT_EQ(type, VT_UI4);
}

// A box has no text of its own: its focus shows on the caption beside it, as the system shows it on a check box's text.
TEST_F(BitEnumerated, TheFocusedBoxShowsItOnItsCaption)
{
    const std::vector<std::vector<std::wstring>> cases = {{L"Open"}, {L"Open", L"Closed", L"Torque"}};
    for (const auto& labels : cases)
    {
        std::wstring enumerators;
        for (const std::wstring& label : labels)
            enumerators += L"<BitEnumerator value='1' label='" + label + L"'/>";
        Show(L"FdtBitEnumeratedControl", {}, enumerators);
        std::vector<HWND> captions;
        for (const std::wstring& label : labels)
            captions.push_back(FindText(ui.ViewWindow(), label));
        const auto pictures = [&] {
            PumpMessages();
            std::vector<std::vector<COLORREF>> drawn;
            for (const HWND caption : captions)
                drawn.push_back(DrawnPicture(caption));
            return drawn;
        };
        // The view would hand the focus on to the first box.
        SetFocus(ui.Tree());
        const auto unfocused = pictures();

        SetFocus(Button(0));
        for (size_t focused = 0; focused < labels.size(); ++focused)
        {
            if (focused > 0)
                PressKey(VK_TAB);
            ASSERT_EQ(GetFocus(), Button(focused));
            const auto drawn = pictures();
            for (size_t box = 0; box < labels.size(); ++box)
                EXPECT_EQ(drawn[box] != unfocused[box], box == focused)
                    << labels[box] << " with the focus on " << focused;
        }
        // Once the focus has left, no trace of the rectangle may remain on any caption.
        SetFocus(ui.Tree());
        EXPECT_EQ(pictures(), unfocused);
    }
}

// Letters whose first or last column is a full stroke showed the fault: the rectangle lay on that stroke. The caption
// is as wide as the widest text, which it shows whole on one line, also beyond the room that an option has.
TEST_F(BitEnumerated, TheFocusRectangleGoesRoundTheWholeCaptionOnePixelClear)
{
    for (const std::wstring label :
         {L"Intermediate 1", L"Closed", L"Open", L"C", L"O", L"E", L"L", L"M", L"Wj", L"Open on torque or at the end"})
    {
        SCOPED_TRACE(testing::PrintToString(label));
        Show(L"FdtBitEnumeratedControl", {}, L"<BitEnumerator value='1' label='" + label + L"'/>");
        const CaptionLook look = LookAt(FindText(ui.ViewWindow(), label), Button(0));
        // A text cut off at the edge or broken onto a second line would differ in size from the
        // same text drawn freely.
        EXPECT_EQ(look.text, InkOf(label));
        EXPECT_EQ(look.framedSides, AllSides);
        EXPECT_THAT(look.tooClose, IsEmpty());
    }
}

TEST_F(BitEnumerated, IsDisabledByDataByTheModelOrForGoodByTheLayout)
{
    ShowBits();
    Update(L"enabled='0'");
    EXPECT_EQ(Enabled(), "----");
    Update(L"");
    EXPECT_EQ(Enabled(), "xxxx");
    ui.SetEditable(false);
    EXPECT_EQ(Enabled(), "----");

    ui.SetEditable(true);
    ShowBits(L"enabled='0'");
    // The model is editable again and the data enable the control, so that only the layout can be
    // what keeps the boxes disabled.
    Update(L"enabled='1'");
    EXPECT_EQ(Enabled(), "----");
}

TEST_F(BitEnumerated, EndsAtTheWidestCaptionAndTheLastBox)
{
    ShowBits();
    const RECT widest = Bounds(FindText(ui.ViewWindow(), L"Open on torque"));
    // With room for the focus rectangle and a free pixel on either side of the text.
    EXPECT_EQ(Width(widest), MeasureText(ui.ViewWindow(), L"Open on torque", DefaultGuiFont()).cx + 4);
    // The boxes begin at 186 and are 25 wide, and the widest caption follows them directly. The
    // fourth box stands at 3 * 26 = 78 and is 16 high, which makes a height of 94.
    EXPECT_EQ(Control().GetSize(), (SIZE{186 + 25 + Width(widest), 3 * 26 + 16}));

    Show(L"FdtBitEnumeratedControl");
    EXPECT_EQ(Control().GetSize(), (SIZE{176, 32}));
}

TEST_F(BitEnumerated, DestroyLeavesNeitherWindowsNorTooltips)
{
    const auto countTools = [] {
        LRESULT count = 0;
        // Goes through the top-level tooltip windows of this class, each search starting after the
        // window found last, and adds up their tools. Only the difference is checked below, since
        // other tools may exist besides the control's own.
        for (HWND toolTip = nullptr; (toolTip = FindWindowExW(nullptr, toolTip, L"Zelvan." TOOLTIPS_CLASSW, nullptr));)
            count += Send(toolTip, TTM_GETTOOLCOUNT);
        return count;
    };
    ShowBits();
    Update(L"tooltip='Signals' inconsistentFlag='Differs'");
    EXPECT_EQ(TooltipOf(Button(0)), L"End position");
    EXPECT_EQ(TooltipOf(FindText(ui.ViewWindow(), L"Open")), L"End position");
    const LRESULT tools = countTools();

    Control().Destroy();
    EXPECT_THAT(FindWindows(ui.ViewWindow()), IsEmpty());
    EXPECT_EQ(countTools(), tools - 4);
}

TEST_F(BitEnumerated, AttachesToExistingBoxesAndLeavesThemBehind)
{
    ui.ShowControls({});
    {
        CFdtBitEnumeratedControl control{1, {ui.View(), &ui.controller}};
        control.SetTag(L"7");
        // The second enumerator has no box, but its bit 2 still belongs to the value: 6 checks the
        // box with mask 4, and the click on the first sends 6 + 1 = 7. The box that is disabled
        // when attached stays so after the update.
        control.AttachWindows(CreateInView(WC_STATICW), CreateInView(WC_STATICW, SS_ICON),
                              {{L"Open", 1, CreateInView(WC_BUTTONW, BS_AUTOCHECKBOX)},
                               {L"No window", 2},
                               {L"Fixed", 4, CreateInView(WC_BUTTONW, BS_AUTOCHECKBOX | WS_DISABLED)}});
        control.Update(XmlNode::Parse(L"<ControlData value='6'/>").Child(L"ControlData"));
        EXPECT_EQ(Checked(), "-x");
        EXPECT_EQ(Enabled(), "x-");
        Click(FindText(ui.ViewWindow(), L"Open"));

        EXPECT_TRUE(control.IsAnyCheckEnabled());
        control.EnableChecks(false);
        EXPECT_FALSE(control.IsAnyCheckEnabled());
        control.EnableChecks(true);
    }
    // The control is gone, so this click on a box it left behind must not add a second edit to the
    // 7 sent before.
    Click(Button(0));
    EXPECT_THAT(TakeEdits(), ElementsAre(Bits(L"7")));
}

// An enumerator holds its box, and a copy of it has none. A vector moves its elements when it
// grows only if their move constructor cannot throw, or if they cannot be copied; otherwise it
// copies them, and the boxes would be lost.
TEST_F(BitEnumerated, EnumeratorsKeepTheirBoxesWhenTheirVectorGrows)
{
    ShowBits();
    auto& control = dynamic_cast<CFdtBitEnumeratedControl&>(Control());
    std::vector<CBitEnumerator> enumerators;
    std::vector<const CBitEnumeratedCheckBox*> boxes;
    std::set<size_t> capacities;
    for (std::uint32_t mask = 1; mask <= 64; mask <<= 1)
    {
        auto box = std::make_shared<CBitEnumeratedCheckBox>(control, mask);
        boxes.push_back(box.get());
        enumerators.emplace_back(L"", mask).SetCheckBox(std::move(box));
        capacities.insert(enumerators.capacity());
    }
    // Without at least one change of capacity nothing would have been moved, and the comparison
    // below would prove nothing.
    ASSERT_GT(capacities.size(), 1U);

    std::vector<const CBitEnumeratedCheckBox*> held;
    for (const CBitEnumerator& bits : enumerators)
        held.push_back(bits.GetCheckBox());
    EXPECT_EQ(held, boxes);
    EXPECT_EQ(CBitEnumerator{enumerators[0]}.GetCheckBox(), nullptr) << "a copy has no box";
}

class Option : public ButtonGroup
{
protected:
    Option() { ui.ShowControls({}); }

    // Its choices have the tags "0", "1" and so on.
    CFdtOptionControl& Add(int count, bool horizontal = false, std::uint32_t itemsPerLine = UINT32_MAX)
    {
        std::vector<std::wstring> captions;
        for (int i = 0; i < count; ++i)
            captions.push_back(L"Choice " + std::to_wstring(i));
        return Add(captions, horizontal, itemsPerLine);
    }

    CFdtOptionControl& Add(const std::vector<std::wstring>& captions, bool horizontal, std::uint32_t itemsPerLine)
    {
        CChoiceCollection choices;
        for (size_t i = 0; i < captions.size(); ++i)
            choices.Add(CChoice{captions[i], std::to_wstring(i)});
        CFdtOptionControl& control = AddEmpty();
        control.SetChoices(choices);
        control.SetLayout(horizontal, itemsPerLine);
        control.Create();
        return control;
    }

    CFdtOptionControl& AddEmpty()
    {
        auto owned = std::make_unique<CFdtOptionControl>(++m_lastId, ControlSite{ui.View(), &ui.controller});
        // Taken before the pointer moves into the view. The object itself stays where it is, so
        // the reference holds for as long as the view keeps the control.
        CFdtOptionControl& control = *owned;
        control.SetTag(L"7");
        dynamic_cast<CApplicationViewBase&>(ui.View()).AddControl(std::move(owned));
        return control;
    }

private:
    ControlId m_lastId = 0;
};

TEST_F(Option, SelectsTheDataValueOrElseTheFirstChoice)
{
    Add(3);
    EXPECT_EQ(Checked(), "x--");
    // A value that matches no tag leaves no button checked, whereas data without a value select
    // the first choice again.
    for (const auto& [attributes, checked] : {std::pair{L"value='2'", "--x"}, {L"value='9'", "---"}, {L"", "x--"}})
    {
        Update(attributes);
        EXPECT_EQ(Checked(), checked) << attributes;
    }
    EXPECT_THAT(TakeEdits(), IsEmpty());
}

TEST_F(Option, OnlyANewSelectionIsSentAndOtherGroupsKeepTheirs)
{
    Add(3);
    Add(2).MoveTo(0, 100);
    // The first choice is already selected, so clicking it is no change; nor may the focus alone,
    // set on the second button, send a selection.
    Click(Button(0));
    SetFocus(Button(1));
    EXPECT_THAT(TakeEdits(), IsEmpty());

    ui.model.rejection = L"Locked";
    Click(Button(2));
    EXPECT_THAT(TakeEdits(), ElementsAre(Edit{eOptionSet, L"7", L"2"}));
    // The first three belong to the group that was clicked, which keeps showing the refused
    // choice; the last two are the other group with its first choice still selected.
    EXPECT_EQ(Checked(), "--xx-");
    EXPECT_EQ(State(), ControlStateError);
    ExpectToSurviveClosingIn([&] { Click(Button(1)); });
}

TEST_F(Option, ReadOnlyModeDisablesItAndMovesTheFocusAway)
{
    const CFdtOptionControl& control = Add(2);
    SetFocus(Button(0));
    ui.SetEditable(false);
    EXPECT_FALSE(control.IsAnyButtonEnabled());
    // Also fails when no window has the focus, since a null handle does not count as enabled.
    EXPECT_TRUE(IsWindowEnabled(GetFocus()));
    ui.SetEditable(true);
    EXPECT_EQ(Enabled(), "xx");
}

TEST_F(Option, FillsOneLineAfterTheOther)
{
    struct Case
    {
        bool horizontal;
        std::uint32_t itemsPerLine;
        // The corner of the button with index 5. In columns of three it is the third in the second
        // column, at 186 + 114 = 300 and 2 * 26 = 52; in rows of three, the third in the second
        // row, at 186 + 2 * 110 = 406 and 26.
        POINT sixth;
        SIZE size;
    };
    // Items stand 110 pixels apart in a row and 26 in a column, columns 114 apart; a caption is 74 pixels wide in rows,
    // 124 in columns.
    for (const Case& layout : {Case{false, UINT32_MAX, {186, 130}, {335, 180}}, Case{false, 3, {300, 52}, {563, 76}},
                               Case{true, 3, {406, 26}, {505, 76}}})
    {
        CFdtOptionControl& control = Add(7, layout.horizontal, layout.itemsPerLine);
        EXPECT_EQ(Bounds(Button(5)), RectAt(layout.sixth.x, layout.sixth.y, 25, 16));
        EXPECT_EQ(control.GetSize(), layout.size);
        // The buttons must follow one another directly in the window order, by which Tab and the
        // arrow keys move.
        EXPECT_EQ(GetWindow(Button(0), GW_HWNDNEXT), Button(1));
        // The next round counts its buttons from 0 again, and so must not find those of this one.
        control.Destroy();
    }
    EXPECT_THROW(AddEmpty().SetLayout(true, 0), std::invalid_argument);
}

// A caption has room for a text of 70 pixels in a row and of 120 in a column; the buttons of the next column cover
// what it shows beyond 85. A text that fits shows whole on one line, with the focus rectangle round it.
TEST_F(Option, CaptionsShowTextsThatFitWholeOnOneLine)
{
    struct Case
    {
        const char* layout;
        bool horizontal;
        std::uint32_t itemsPerLine;
        int textWidth;
        bool fits;
    };
    std::vector<Case> cases;
    // Widths on both sides of the limit: of the 74 pixels of a caption in a row, the focus
    // rectangle and a free pixel take 2 on either side, which leaves 70.
    for (int width = 66; width <= 71; ++width)
        cases.push_back({"one row", true, UINT32_MAX, width, width <= 70});
    for (int width = 116; width <= 121; ++width)
        cases.push_back({"one column", false, UINT32_MAX, width, width <= 120});
    // With one item for each line, "Off" stands in the next column and its button covers the
    // caption from pixel 89 on. A text of 85 with 2 pixels on either side ends exactly there, and
    // its rectangle is still seen whole.
    cases.push_back({"columns", false, 1, 85, true});

    for (const Case& caption : cases)
    {
        const std::wstring text = TextOfWidth(caption.textWidth);
        SCOPED_TRACE(testing::Message() << caption.layout << ", " << caption.textWidth
                                        << " pixels: " << testing::PrintToString(text));
        CFdtOptionControl& control = Add({text, L"Off"}, caption.horizontal, caption.itemsPerLine);
        const CaptionLook look = LookAt(FindText(ui.ViewWindow(), text), Button(0));
        if (caption.fits)
        {
            EXPECT_EQ(look.text, InkOf(text));
            EXPECT_EQ(look.framedSides, AllSides);
            EXPECT_THAT(look.tooClose, IsEmpty());
        }
        else
            EXPECT_GT(look.text.cy, InkOf(text).cy) << "breaks onto a second line";
        control.Destroy();
    }
}

TEST_F(Option, AttachesToExistingButtonsAndTakesTheirSelection)
{
    CChoiceCollection choices;
    choices.Add(CChoice{L"No window", L"none"});
    // A window handle has only 32 significant bits, also in a 64-bit process, and so survives as a
    // long.
    for (const wchar_t* name : {L"Left", L"Right"})
        choices.Add(CChoice{name, name, HandleToLong(CreateInView(WC_BUTTONW, BS_AUTORADIOBUTTON))});
    // Checked before the control attaches, since the control takes its selection from the buttons
    // it finds.
    Send(Button(1), BM_SETCHECK, BST_CHECKED);

    CFdtOptionControl& control = AddEmpty();
    control.AttachWindows(nullptr, nullptr, choices);
    EXPECT_EQ(control.GetSelectedChoice().GetTag(), L"Right");
    Click(FindText(ui.ViewWindow(), L"Left"));
    EXPECT_THAT(TakeEdits(), ElementsAre(Edit{eOptionSet, L"7", L"Left"}));
    Update(L"");
    EXPECT_EQ(Checked(), "x-");
}

} // namespace
} // namespace zelvan::test
