/*
 * Types, pastes and sends data into the plain text field and its packed ASCII and numeric
 * variants, then compares the text on display with the edits that reach the model. A text that the
 * user typed is theirs until Enter or a loss of focus commits it; until then new data may change
 * everything else but not the text. A text that came from the data is never sent back. The
 * variants add rules on which characters get into the field and on how the text is judged and
 * sent.
 */
#include "framework/controls/FdtPackedAsciiControl.h"
#include "framework/controls/FdtTextControl.h"
#include "tests/controls/InputFixture.h"

namespace zelvan::test
{
namespace
{

const std::wstring UpTo100 = L"<Validator type='numericRange' min='0' max='100'/>";

// Unlike the date picker, a text field sends invalid input too, marked as such by the last member.
Edit Text(const std::wstring& text, bool valid = true)
{
    return {eTextDataSet, L"7", text, valid};
}

using TextControl = InputFixture;

TEST_F(TextControl, ShowsItsDataAndKeepsWhatAnUpdateLeavesOut)
{
    Show(L"FdtTextControl");
    Update(L"value='40' label='Torque' unit='Nm' tooltip='At the shaft'");
    // An empty update must not clear anything that the one before has set.
    Update(L"");
    EXPECT_EQ(GetText(Field()), L"40");
    EXPECT_TRUE(FindText(ui.ViewWindow(), L"Nm"));
    EXPECT_EQ(TooltipOf(FindText(ui.ViewWindow(), L"Torque")), L"At the shaft");
}

TEST_F(TextControl, EnterOrLeavingSendsAChangedTextOnce)
{
    Show(L"FdtTextControl", L"controlId='12'");
    Update(L"value='40'");
    SetFocus(Field());
    PressKey(VK_RETURN);
    // Neither Enter nor leaving sends a text that nobody has changed.
    Leave();
    ReplaceText(Field(), L"50");
    EXPECT_THAT(TakeEdits(), IsEmpty());

    PressKey(VK_RETURN);
    EXPECT_THAT(TakeEdits(), ElementsAre(Text(L"50")));
    Leave();
    ReplaceText(Field(), L"60");
    Leave();
    EXPECT_THAT(TakeEdits(), ElementsAre(Text(L"60")));
    // The source of an edit names the control by the controlId of the layout, 12, and not by its
    // tag, 7.
    EXPECT_EQ(ui.model.editSources.at(0).viewId, HostedUI::ControlsViewId);
    EXPECT_EQ(ui.model.editSources.at(0).controlId, 12u);
}

TEST_F(TextControl, AValueFromTheDtmIsNeverSentBack)
{
    // Only what the user has changed since the last commit is theirs: a value that the data put into the field is not,
    // whether it comes while the field has the focus, after a commit, or after a change that could not be committed.
    Show(L"FdtTextControl");
    SetFocus(Field());
    Update(L"value='40'");
    PressKey(VK_RETURN);
    ReplaceText(Field(), L"50");
    PressKey(VK_RETURN);
    // The data put 40 back after 50 was sent. Comparing with the last text sent would make 40 look
    // like a change, so the field has to remember who wrote the text.
    Update(L"value='40'");
    EXPECT_EQ(GetText(Field()), L"40");
    Leave();
    EXPECT_THAT(TakeEdits(), ElementsAre(Text(L"50")));

    ReplaceText(Field(), L"60");
    // Hiding the field closes it, and the uncommitted 60 is given up. The next update shows the
    // field again with 40, which is not the user's.
    Update(L"value='40' visible='0'");
    Update(L"value='40'");
    SetFocus(Field());
    Leave();
    EXPECT_EQ(GetText(Field()), L"40");
    EXPECT_THAT(TakeEdits(), IsEmpty());
}

TEST_F(TextControl, DataLeaveWhatTheUserTypesAloneUntilItIsCommitted)
{
    Show(L"FdtTextControl");
    Update(L"value='FV1017'");
    ReplaceText(Field(), L"P");
    Update(L"value='FV1017' unit='mm' semanticError='Locked'");
    // The update must not move the caret or the selection either, or V9 would not land after the
    // P.
    TypeText(L"V9");
    EXPECT_EQ(GetText(Field()), L"PV9");
    EXPECT_TRUE(FindText(ui.ViewWindow(), L"mm")) << "everything but the value applies at once";
    EXPECT_EQ(IconTooltip(), L"Locked");

    Update(L"value='FV1017'");
    PressKey(VK_RETURN);
    EXPECT_THAT(TakeEdits(), ElementsAre(Text(L"PV9")));
    Update(L"value='PV9-'");
    EXPECT_EQ(GetText(Field()), L"PV9-") << "after the commit the data show again";
}

TEST_F(TextControl, DataThatCloseTheFieldTakeAwayWhatTheUserTyped)
{
    Show(L"FdtTextControl");
    Update(L"value='FV1017'");
    ReplaceText(Field(), L"PV9");
    // A read-only field can no longer commit, so the typed text gives way to the value of the
    // data.
    Update(L"value='FV1017' enabled='0'");
    EXPECT_EQ(GetText(Field()), L"FV1017");
    EXPECT_TRUE(HasStyle(Field(), ES_READONLY));
    Leave();
    EXPECT_THAT(TakeEdits(), IsEmpty()) << "a field that the data closed writes nothing";
}

// What would be lost if the control went now: a text that the user typed, left uncommitted, and that the device does
// not hold.
TEST_F(TextControl, ShowsAnUncommittedValueOnlyWhileTheTypedTextIsNotTheDevicesValue)
{
    Show(L"FdtTextControl");
    // Each step builds on the state that the one before has left. Data that bring the very text
    // typed, 50, end the uncommitted state, while an emptied field counts as typed text like any
    // other. In the sixth step 12345 is cut to 123, which differs from the device's value but was
    // not typed, so nothing would be lost.
    const struct
    {
        std::function<void()> step;
        bool uncommitted;
    } steps[] = {
        {[&] { Update(L"value='40'"); }, false},      {[&] { ReplaceText(Field(), L"50"); }, true},
        {[&] { Update(L"value='50'"); }, false},      {[&] { ReplaceText(Field(), L""); }, true},
        {[&] { PressKey(VK_RETURN); }, false},        {[&] { Update(L"value='12345' stringLength='3'"); }, false},
        {[&] { ReplaceText(Field(), L"60"); }, true}, {[&] { Leave(); }, false},
    };
    for (size_t i = 0; i < std::size(steps); ++i)
    {
        steps[i].step();
        EXPECT_EQ(Control().ShowsUncommittedValue(), steps[i].uncommitted) << "after step " << i;
    }
}

TEST_F(TextControl, InvalidTextShowsWhileTypingAndIsSentAsInvalid)
{
    // The placeholders are filled from the limits of the validator, which gives 'From 0 to 100'.
    ui.dtm->texts[L"UI_TEXT_20"] = L"From {min} to {max}";
    Show(L"FdtTextControl", L"", UpTo100);
    ReplaceText(Field(), L"101");
    // The error shows while the text is typed, before anything is sent.
    EXPECT_EQ(State(), ControlStateError);
    EXPECT_EQ(IconTooltip(), L"From 0 to 100");
    PressKey(VK_RETURN);
    EXPECT_THAT(TakeEdits(), ElementsAre(Text(L"101", false)));

    // The validator's message comes before the semantic error. The validator is sent along again,
    // because an update without one removes it.
    Update(L"semanticError='Too strong'", UpTo100);
    EXPECT_EQ(IconTooltip(), L"From 0 to 100");
    Update(L"");
    EXPECT_EQ(State(), ControlStateNormal) << "data without a validator take the layout's away";
}

TEST_F(TextControl, RejectionShowsUntilTheNextUpdate)
{
    Show(L"FdtTextControl");
    ui.model.rejection = L"Locked";
    ReplaceText(Field(), L"50");
    PressKey(VK_RETURN);
    // The rejected text stays in the field so that the user can correct it. It was committed all
    // the same, so the next value of the data replaces it.
    EXPECT_EQ(GetText(Field()), L"50");
    EXPECT_EQ(State(), ControlStateError);
    EXPECT_EQ(IconTooltip(), L"Locked");

    Update(L"value='40'");
    EXPECT_EQ(State(), ControlStateNormal);
    EXPECT_EQ(IconTooltip(), L"");
}

TEST_F(TextControl, ABadAttributeEndsTheUpdateSilently)
{
    Show(L"FdtTextControl");
    // The value is applied before enabled='yes' stops the update, and visible='0' is no longer
    // reached. So the field shows 40, stays visible and can still be edited.
    Update(L"value='40' enabled='yes' visible='0'");
    EXPECT_EQ(GetText(Field()), L"40");
    EXPECT_TRUE(IsWindowVisible(Field()));
    ReplaceText(Field(), L"50");
    Leave();
    EXPECT_THAT(TakeEdits(), ElementsAre(Text(L"50")));
}

TEST_F(TextControl, StringLengthCutsTheValueAndLimitsTyping)
{
    Show(L"FdtTextControl", L"stringLength='4'");
    ReplaceText(Field(), L"abcdef");
    EXPECT_EQ(GetText(Field()), L"abcd");
    PressKey(VK_RETURN);
    // The value is cut to 123, and the negative length that follows does not change it. Leaving
    // must not send the cut text, which would shorten the value in the device.
    Update(L"value='12345' stringLength='3'");
    Update(L"stringLength='-1'");
    Leave();
    EXPECT_EQ(GetText(Field()), L"123");
    EXPECT_THAT(TakeEdits(), ElementsAre(Text(L"abcd")));

    // No length is no limit: the value stays on display, and any length can be typed.
    Update(L"value='12345' stringLength='0'");
    EXPECT_EQ(GetText(Field()), L"12345");
    ReplaceText(Field(), L"abcdefgh");
    EXPECT_EQ(GetText(Field()), L"abcdefgh");
}

TEST_F(TextControl, StringLengthTakesWholeCharactersOnly)
{
    // The length counts UTF-16 units, and a character beyond the basic plane, such as U+1F600, takes two of them: one
    // that does not fit whole is left out, never cut in half, however it comes. Typing and pasting replace the
    // selection.
    enum Way
    {
        Typed,
        Pasted,
        PastedWithShiftInsert,
        FromData,
    };
    // The room is what the length leaves once the selection is gone. With 'abc' and a length of 3,
    // replacing the c leaves one unit, too few for the character, so the c stays as well;
    // replacing 'bc' leaves two, and it fits. When typing, a character left out does not stop
    // those after it: the c in the third case still gets in. A paste is cut where the room ends.
    const struct
    {
        Way way;
        int length;
        std::wstring_view before;
        DWORD selectFrom, selectTo;
        std::wstring_view input;
        std::wstring_view shown;
    } cases[] = {
        {Typed, 3, L"", 0, 0, L"ab\U0001F600", L"ab"},
        {Typed, 3, L"", 0, 0, L"a\U0001F600", L"a\U0001F600"},
        {Typed, 3, L"", 0, 0, L"ab\U0001F600c", L"abc"},
        {Typed, 3, L"abc", 2, 3, L"\U0001F600", L"abc"},
        {Typed, 3, L"abc", 1, 3, L"\U0001F600", L"a\U0001F600"},
        {Pasted, 3, L"", 0, 0, L"ab\U0001F600", L"ab"},
        {Pasted, 3, L"", 0, 0, L"a\U0001F600b", L"a\U0001F600"},
        {Pasted, 4, L"", 0, 0, L"ab\U0001F600", L"ab\U0001F600"},
        {Pasted, 3, L"ab", 1, 1, L"\U0001F600", L"ab"},
        {PastedWithShiftInsert, 3, L"x", 1, 1, L"a\U0001F600", L"xa"},
        {FromData, 3, L"", 0, 0, L"ab\U0001F600", L"ab"},
        {FromData, 3, L"", 0, 0, L"a\U0001F600b", L"a\U0001F600"},
        {FromData, 2, L"", 0, 0, L"\U0001F600\U0001F600", L"\U0001F600"},
    };
    for (const auto& test : cases)
    {
        // Indexed by the value of Way, so the names must keep the order of the enumerators.
        constexpr const char* ways[] = {"typed", "pasted", "pasted with Shift+Insert", "from the data"};
        SCOPED_TRACE(testing::Message() << ways[test.way] << ", length " << test.length << ": "
                                        << testing::PrintToString(std::wstring{test.input}));
        const std::wstring length = std::to_wstring(test.length);
        if (test.way == FromData)
        {
            Show(L"FdtTextControl");
            Update(L"value='" + std::wstring{test.input} + L"' stringLength='" + length + L"'");
            EXPECT_EQ(GetText(Field()), test.shown);
            // The low word of the result is the start of the selection, counted in UTF-16 units as
            // size() is: the caret stands at 3 after 'a' and U+1F600.
            EXPECT_EQ(LOWORD(Send(Field(), EM_GETSEL)), test.shown.size()) << "the caret follows the text";
            continue;
        }

        Show(L"FdtTextControl", L"stringLength='" + length + L"'");
        Update(L"value='" + std::wstring{test.before} + L"'");
        if (test.way != Typed)
            CopyToClipboard(Field(), std::wstring{test.input});
        SetFocus(Field());
        Send(Field(), EM_SETSEL, test.selectFrom, test.selectTo);
        if (test.way == Typed)
            TypeText(test.input);
        else if (test.way == Pasted)
            Send(Field(), WM_PASTE);
        else
            PressKey(VK_INSERT, VK_SHIFT);
        EXPECT_EQ(GetText(Field()), test.shown);
        PressKey(VK_RETURN);
        // A character left out as it is typed changes nothing; a paste is a change even when nothing of it fits, as a
        // text typed over with itself is.
        if (test.way == Typed && test.shown == test.before)
            EXPECT_THAT(TakeEdits(), IsEmpty());
        else
            EXPECT_THAT(TakeEdits(), ElementsAre(Text(std::wstring{test.shown})));
    }
}

TEST_F(TextControl, ObeysTheCommandsOfAnEditMenu)
{
    constexpr int ClearAll = 0xE121, Undo = 0xE12B;
    Show(L"FdtTextControl");
    Update(L"value='40'");
    // Clearing has to go through the edit field's own undo, or the second command could not bring
    // 40 back.
    Send(Field(), WM_COMMAND, ClearAll);
    EXPECT_EQ(GetText(Field()), L"");
    Send(Field(), WM_COMMAND, Undo);
    EXPECT_EQ(GetText(Field()), L"40");
}

TEST_F(TextControl, AttachedWindowsWorkAndOutliveTheControl)
{
    ui.ShowControls(L"");
    const HWND edit = CreateChild({.parent = ui.ViewWindow(), .className = WC_EDITW, .bounds = {0, 0, 90, 20}});
    {
        CFdtTextControl control{1, {ui.View(), &ui.controller}};
        control.SetTag(L"7");
        // Taken over while the user types in it, the field keeps what they type.
        ReplaceText(edit, L"5");
        // Only the edit window is handed over; the control has to work without the other three.
        control.AttachWindows(nullptr, nullptr, edit, nullptr);
        control.Create();
        // The 5 was typed before the control took over, yet it counts as the user's and the value
        // 40 must not replace it. The 0 then makes it 50, which leaving sends.
        control.Update(XmlNode::Parse(L"<D value='40'/>").Child(L"D"));
        TypeText(L"0");
        Leave();
        control.Destroy();
    }
    // After Destroy the control must have let go of the window: 60 is typed into it but no longer
    // sent.
    ReplaceText(edit, L"60");
    Leave();
    EXPECT_THAT(FindWindows(ui.ViewWindow()), ElementsAre(edit));
    EXPECT_THAT(TakeEdits(), ElementsAre(Text(L"50")));
}

TEST_F(TextControl, SurvivesBeingClosedByItsEvent)
{
    Show(L"FdtTextControl");
    ReplaceText(Field(), L"50");
    // Leaving sends the edit, and the field is destroyed while it is still handling the loss of
    // focus.
    ExpectToSurviveClosingIn([&] { Leave(); });
}

using TextFields = InputFixture;

TEST_F(TextFields, AreReadOnlyByDataByPermissionAndForGoodByLayout)
{
    // Tries to change the text and tells whether an edit came of it, which tests the effect of
    // being read-only and not just a style.
    const auto typed = [&](const std::wstring& attributes) {
        Update(L"value='1' " + attributes);
        ReplaceText(Field(), L"2");
        Leave();
        return !TakeEdits().empty();
    };
    for (const std::wstring element : {L"FdtTextControl", L"FdtPackedAsciiControl", L"FdtNumericControl"})
    {
        SCOPED_TRACE(testing::PrintToString(element));
        Show(element);
        EXPECT_FALSE(typed(L"enabled='0'"));
        EXPECT_TRUE(typed(L""));
        ui.SetEditable(false);
        EXPECT_FALSE(typed(L""));
        ui.SetEditable(true);
        // What the layout says holds for good: data with enabled='1' do not open the field again,
        // whereas both other locks could be lifted.
        Show(element, L"enabled='true'");
        EXPECT_FALSE(typed(L"enabled='1'"));
    }
}

using PackedAsciiControl = InputFixture;

TEST_F(PackedAsciiControl, TypingGivesUpperCaseAndDropsWhatCannotBeStored)
{
    Show(L"FdtPackedAsciiControl");
    // The letters a and z become capitals, and the space, the underscore and the 9 are kept. The
    // backtick, braces, tilde, tab and both letters outside ASCII are dropped. Backspace must
    // still work as a key: it removes the x typed before it.
    ReplaceText(Field(), L"az `{~\t\u00e4\u0141_9x\b");
    PressKey(VK_RETURN);
    EXPECT_THAT(TakeEdits(), ElementsAre(Text(L"AZ _9")));
}

TEST_F(PackedAsciiControl, APasteIsTakenOrRefusedAsAWhole)
{
    Show(L"FdtPackedAsciiControl");
    Paste(Field(), L"a_B z");
    // Each refused text has characters that would fit. As each paste goes over the whole text,
    // taking just those would leave A, AB or B in the field.
    for (const std::wstring refused : {L"A\r\nB", L"A{", L"\u00c4B"})
        Paste(Field(), refused);
    EXPECT_EQ(GetText(Field()), L"A_B Z");
}

TEST_F(PackedAsciiControl, AnAttachedFieldTurnsLettersIntoUpperCaseToo)
{
    ui.ShowControls(L"");
    const HWND edit = CreateChild({.parent = ui.ViewWindow(), .className = WC_EDITW, .bounds = {0, 0, 90, 20}});
    CFdtPackedAsciiControl control{1, {ui.View(), &ui.controller}};
    control.AttachWindows(nullptr, nullptr, edit, nullptr);
    control.Create();
    // The test made this window, not the control, so turning letters into capitals cannot rest on
    // a style that the control gives its own field.
    ReplaceText(edit, L"a{b");
    EXPECT_EQ(GetText(edit), L"AB");
}

using NumericControl = InputFixture;

TEST_F(NumericControl, OnlyFittingCharactersCanBeTyped)
{
    // Without a format the type limits signs and digits: EUInt8 takes three digits and no minus.
    // The range is not looked at yet, so 999 can be typed. A format replaces the limit on digits
    // but not the one on the sign: '%d' lets 12345 through for EUInt8, still without the minus.
    // '%3.2f' takes three digits before the point and two after, so 1234.5.67e loses the 4, the
    // second point, the 7 and the e. A sign is not counted as a digit.
    const struct
    {
        std::wstring attributes, typed, shown;
    } cases[] = {
        {L"", L"any text", L"any text"},
        {L"valueType='EUInt8'", L"-9a.991", L"999"},
        {L"valueType='EInt16'", L"--1-23456", L"-12345"},
        {L"valueType='EFloat'", L"x1abc", L"1abc"},
        {L"valueType='EUInt8' editFormat='%d'", L"-12345", L"12345"},
        {L"valueType='EInt32' editFormat='%2d'", L"-123", L"-12"},
        {L"editFormat='%3.2f'", L"1234.5.67e", L"123.56"},
        {L"valueType='EFloat' editFormat='%6.2f'", L"-1ee--1234", L"-1e-123"},
        {L"editFormat='%4X'", L"-fG0A1b", L"f0A1"},
        {L"valueType='EUInt8' editFormat='%.f'", L"1.5", L"15"},
    };
    for (const auto& [attributes, typed, shown] : cases)
    {
        // A new control for each case, since an update keeps the type and format that it does not
        // mention.
        Show(L"FdtNumericControl");
        Update(attributes);
        ReplaceText(Field(), typed);
        EXPECT_EQ(GetText(Field()), shown) << testing::PrintToString(attributes);
    }
}

TEST_F(NumericControl, ACharacterIsJudgedWhereItReplacesTheSelection)
{
    Show(L"FdtNumericControl");
    Update(L"value='123' valueType='EInt8'");
    SetFocus(Field());
    Send(Field(), EM_SETSEL, 0, 0);
    // The minus is taken, as it stands at the front and is no digit. The 9 would be a fourth digit
    // and is refused, which leaves '-123'.
    TypeText(L"-9");
    // This selects the 2 in '-123'. The 7 takes its place and the digits stay three, so it is
    // judged by the text that results, '-173'.
    Send(Field(), EM_SETSEL, 2, 3);
    TypeText(L"7");
    EXPECT_EQ(GetText(Field()), L"-173");
}

TEST_F(NumericControl, HexadecimalIsValidatedAsTypedAndSentInDecimal)
{
    ui.dtm->texts[L"VALIDATION_ERROR_NOTMATCH_EDITFORMAT"] = L"Wrong form";
    Show(L"FdtNumericControl", L"editFormat='%X'");
    Update(L"valueType='EUInt8' min='0' max='FF'", L"<Validator type='numericRange_hex' min='0' max='FF'/>");
    // 100 in hexadecimal is 256, above FF, and is sent in decimal as invalid. The empty text is
    // invalid as well. Nine digits do not fit into 32 bits and cannot be converted, so they go out
    // as typed. Small and capital letters mix freely: fF is 255.
    for (const std::wstring typed : {L"100", L"", L"123456789", L"fF"})
    {
        ReplaceText(Field(), typed);
        PressKey(VK_RETURN);
    }
    EXPECT_THAT(TakeEdits(),
                ElementsAre(Text(L"256", false), Text(L"", false), Text(L"123456789", false), Text(L"255")));
    // The decimal form is for the edit alone; the field keeps what was typed.
    EXPECT_EQ(GetText(Field()), L"fF");

    Update(L"");
    ReplaceText(Field(), L"123456789");
    PressKey(VK_RETURN);
    EXPECT_THAT(TakeEdits(), ElementsAre(Text(L"123456789", false))) << "also without a validator";
    EXPECT_EQ(State(), ControlStateError) << "beyond 32 bits";
    EXPECT_EQ(IconTooltip(), L"Wrong form");
    // Eight digits F are the largest number of 32 bits, so the error goes again.
    ReplaceText(Field(), L"FFFFFFFF");
    EXPECT_EQ(State(), ControlStateNormal);
}

TEST_F(NumericControl, AValueThatDoesNotFitIsShownAsInvalid)
{
    ui.dtm->texts[L"VALIDATION_ERROR_NOTMATCH_EDITFORMAT"] = L"Wrong form";
    ui.dtm->texts[L"UI_TEXT_20"] = L"Out of range";
    Show(L"FdtNumericControl");
    Update(L"value=' 42 ' editFormat='%2d'");
    EXPECT_EQ(GetText(Field()), L"42");
    EXPECT_EQ(State(), ControlStateNormal);
    // The format '%2d' still holds from the update before. 100 lies within the range but has three
    // digits, so the form is what is wrong.
    Update(L"value='100'", UpTo100);
    EXPECT_EQ(IconTooltip(), L"Wrong form");
    // 101 breaks both rules, and the message about the range comes first.
    Update(L"value='101'", UpTo100);
    EXPECT_EQ(IconTooltip(), L"Out of range");

    EXPECT_ANY_THROW(Control().Update(XmlNode::Parse(L"<D value='1' min='abc'/>").Child(L"D")));
    // The limits are read before the value is put into the field, so the bad min leaves the old
    // text on display.
    EXPECT_EQ(GetText(Field()), L"101");
}

TEST_F(NumericControl, AHugePasteIsInvalid)
{
    // A number of 30,000 digits is far beyond the largest double, about 1.8e308. It must end as an
    // invalid text, whether the type or the format asks for a floating-point number, and be sent
    // in full.
    const std::wstring huge(30'000, L'1');
    for (const std::wstring attributes : {L"valueType='EDouble'", L"editFormat='%f'"})
    {
        Show(L"FdtNumericControl");
        Update(attributes);
        Paste(Field(), huge);
        Leave();
        EXPECT_EQ(State(), ControlStateError);
        // Compared inside EXPECT_TRUE, so that a failure does not print the whole text.
        EXPECT_TRUE(TakeEdits() == std::vector{Text(huge, false)});
    }
}

} // namespace
} // namespace zelvan::test
