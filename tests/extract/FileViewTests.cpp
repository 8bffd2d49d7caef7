// The file view page: which page the control opens on, and how the file view shows a file and follows the DTM.
#include "tests/extract/ExtractUI.h"

namespace zelvan::test
{
namespace
{

using namespace testing;

// The attributes go into the element verbatim, so a caller brings its own names and quotes. An
// attribute such as func:functionId is well formed only because the root declares the func prefix.
std::wstring FunctionCallWith(std::wstring_view attributes)
{
    return L"<FDT xmlns='x-schema:DTMFunctionCallSchema.xml' xmlns:func='x-schema:DTMFunctionsSchema.xml'>"
           L"<FDTFunctionCall " +
           std::wstring{attributes} + L"/></FDT>";
}

// Fifteen records, as a short datalogger has.
std::wstring Records()
{
    std::wstring text;
    // The CR LF after every record is what an edit control needs to break a line. It also ends the
    // last record, so the box has a sixteenth, empty line and record 15 sits at line index 14.
    for (int record = 1; record <= 15; ++record)
        text += L"record " + std::to_wstring(record) + L"  torque 40 %  position 100 %\r\n";
    return text;
}

// An empty or wordy id lands on the upload page, and so does 3000000000, which is above
// 2147483647, the largest signed 32-bit number. The id -1 does fit and opens the file view. The
// registered name, the visible page and the Back button must agree in each case.
TEST(FileView, TheControlOpensOnThePageOfTheNameItRegisters)
{
    // Only a number other than the upload's opens the file view first; there is no way back from it then.
    const std::pair<std::wstring, bool> cases[] = {
        {L"", true},
        {L"func:functionId=''", true},
        {L"func:functionId='upload'", true},
        {L"func:functionId='3000000000'", true},
        {L"func:functionId='-1'", false},
    };
    const FrameDesk desk;
    for (const auto& [attributes, upload] : cases)
    {
        SCOPED_TRACE(PrintToString(attributes));
        ExtractUI ui;
        ASSERT_TRUE(ui.Start(FunctionCallWith(attributes)));
        EXPECT_EQ(ui.dtm->CallsOf("RegisterUI").at(0).arguments.at(0),
                  upload ? L"ZelvanLogExtract.UICtrl.Upload" : L"ZelvanLogExtract.UICtrl.View");
        EXPECT_EQ(ui.Shows(IDC_EXTRACT_PATH), upload);
        ui.ShowFileView();
        EXPECT_EQ(ui.Shows(IDC_VIEW_BACK), upload);
    }
}

// The steps act on one control and build on each other. Browse goes grey with the first, stays
// grey when the device goes offline, and comes back with the third although no step has reported
// the device online again.
TEST(FileView, BrowseFollowsThePrivateDialogsAtOnceAndNotTheDevice)
{
    ExtractUI ui;
    ASSERT_TRUE(ui.Start(ViewFunction));
    const HWND browse = ui.Item(IDC_VIEW_BROWSE);
    EXPECT_TRUE(IsWindowEnabled(browse));

    const std::pair<std::wstring, bool> steps[] = {
        {L"isPrivateDialogEnabled='0'", false},
        {L"state='Offline'", false},
        {L"isPrivateDialogEnabled='1'", true},
        {L"userLevel='observer'", true},
    };
    for (const auto& [attributes, enabled] : steps)
    {
        ui.Inform(attributes);
        EXPECT_EQ(IsWindowEnabled(browse), enabled) << PrintToString(attributes);
    }
}

TEST(FileView, ALanguageChangeRenewsItsTextsWhetherItIsShownOrNot)
{
    const FrameDesk desk;
    for (const long function : {UploadFunction, ViewFunction})
    {
        SCOPED_TRACE(function);
        ExtractUI ui;
        ASSERT_TRUE(ui.Start(function));
        // The prefix is put in only after Start, so a text with "de:" proves that it was fetched
        // anew. With UploadFunction the file view is still hidden when the change arrives.
        ui.dtm->answers.getText = [](const std::wstring& key) { return L"de:" + key; };
        ui.Inform(L"languageChanged='1'");
        ui.ShowFileView();
        for (const auto& [id, key] :
             {std::pair{IDC_VIEW_LABEL, L"DLV_FILE_LABEL"}, std::pair{IDC_VIEW_BROWSE, L"DLV_BROWSE_BUTTON"},
              std::pair{IDC_VIEW_BACK, L"DLV_BACK_BUTTON"}})
            EXPECT_EQ(ui.Text(id), std::wstring{L"de:"} + key);
    }
}

TEST(FileView, TheTextBoxFillsThePageBelowThePathAndFollowsItsSize)
{
    const FrameDesk desk;
    for (const long function : {UploadFunction, ViewFunction})
    {
        SCOPED_TRACE(function);
        ExtractUI ui;
        ui.dtm->fileText = Records();
        ASSERT_TRUE(ui.Start(function));
        SetText(ui.Item(IDC_VIEW_PATH), ExtractUI::Path);
        ui.ShowFileView();
        const HWND text = ui.Item(IDC_VIEW_TEXT);
        ASSERT_EQ(ui.Text(IDC_VIEW_TEXT), Records());
        EXPECT_TRUE(HasStyle(text, WS_VSCROLL));

        // Every record is in sight, the last one too.
        const auto lastLine = Send(text, EM_LINEINDEX, 14);
        EXPECT_LT(HIWORD(Send(text, EM_POSFROMCHAR, lastLine)), Height(ClientRect(text)));

        const RECT path = ScreenRect(ui.Item(IDC_VIEW_PATH));
        const RECT browse = ScreenRect(ui.Item(IDC_VIEW_BROWSE));
        const RECT box = ScreenRect(text);
        const RECT back = ScreenRect(ui.Item(IDC_VIEW_BACK));
        EXPECT_GT(box.top, path.bottom);
        EXPECT_EQ(box.left, path.left);
        EXPECT_EQ(box.right, browse.right);
        // A hidden Back button still has a rectangle. Where the button is not shown, the text box
        // must reach down to the lower edge of that place.
        if (ui.Shows(IDC_VIEW_BACK))
            EXPECT_GT(back.top, box.bottom);
        else
            EXPECT_EQ(box.bottom, back.bottom);

        constexpr SIZE growth{150, 120};
        const SIZE frame = SizeOf(ClientRect(ui.Hwnd()));
        ui.Resize({frame.cx + growth.cx, frame.cy + growth.cy});
        // The width is awaited because the layout may need messages to run. Once it has grown by
        // 150, the other edges must have moved too, even that of a hidden Back button.
        EXPECT_TRUE(PumpUntil([&] { return Width(ScreenRect(text)) == Width(box) + growth.cx; }));
        EXPECT_EQ(Height(ScreenRect(text)), Height(box) + growth.cy);
        EXPECT_EQ(ScreenRect(ui.Item(IDC_VIEW_BROWSE)).right, browse.right + growth.cx);
        EXPECT_EQ(ScreenRect(ui.Item(IDC_VIEW_BACK)).top, back.top + growth.cy);
    }
}

TEST(FileView, BackLeavesTheKeyboardOnTheExtractionPage)
{
    ExtractUI ui;
    ASSERT_TRUE(ui.Start(UploadFunction));
    ui.ShowFileView();
    // The button is pressed by key because it then holds the focus while its own page disappears.
    // The focus has to land on the path box, and Tab must lead on from there to Browse.
    SetFocus(ui.Item(IDC_VIEW_BACK));
    PressKey(VK_SPACE);
    ASSERT_TRUE(ui.Shows(IDC_EXTRACT_PATH));
    EXPECT_EQ(GetFocus(), ui.Item(IDC_EXTRACT_PATH));
    PressKey(VK_TAB);
    EXPECT_EQ(GetFocus(), ui.Item(IDC_EXTRACT_BROWSE));
}

} // namespace
} // namespace zelvan::test
