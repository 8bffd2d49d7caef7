// The two Browse buttons, with the system's real file dialogs.
#include "tests/extract/ExtractUI.h"

#include <dlgs.h>

#include <filesystem>

namespace zelvan::test
{
namespace
{

using namespace testing;
namespace fs = std::filesystem;

using DialogAction = std::function<void(HWND dialog)>;

HWND NameField(HWND dialog)
{
    // The name field is a combo box in some forms of the file dialog and a plain edit field in
    // others.
    const HWND comboBox = GetDlgItem(dialog, cmb13);
    return comboBox ? comboBox : GetDlgItem(dialog, edt1);
}

// Clicks the button, and runs the action once the dialog that it opens is up.
void Browse(HWND button, DialogAction action)
{
    // Static because a timer callback is a plain function pointer and cannot capture anything.
    static DialogAction pending;
    pending = std::move(action);
    // The timer has to be set before the click, which does not return until the dialog is closed.
    // The dialog's own message loop delivers the ticks.
    const UINT_PTR timer = SetTimer(nullptr, 0, 20, [](HWND, UINT, UINT_PTR, DWORD) WINAPI {
        const HWND dialog = GetActiveWindow();
        if (pending && NameField(dialog) && IsWindowVisible(dialog))
            std::exchange(pending, {})(dialog);
    });
    Click(button);
    KillTimer(nullptr, timer);
    // Also clears an action that never ran, which would otherwise go off in a later dialog.
    EXPECT_FALSE(std::exchange(pending, {})) << "no dialog came up";
}

DialogAction Choose(const fs::path& path)
{
    return [path](HWND dialog) {
        SetText(NameField(dialog), path.native());
        // Posted, so that the dialog closes after the timer callback has returned and not
        // underneath it.
        PostMessageW(dialog, WM_COMMAND, IDOK, 0);
    };
}

DialogAction CancelExpecting(std::wstring name)
{
    return [name](HWND dialog) {
        EXPECT_EQ(GetText(NameField(dialog)), name);
        PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
    };
}

class Browsing : public Test
{
protected:
    Browsing()
    {
        fs::create_directories(folder);
        CloseHandle(CreateFileW(file.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr));
    }
    ~Browsing() override
    {
        // A file dialog can change the current directory of the whole process; the control must
        // leave the host's as it was.
        EXPECT_EQ(fs::current_path(), hostDirectory);
        DeleteFileW(file.c_str());
        RemoveDirectoryW(folder.c_str());
    }

    const fs::path hostDirectory = fs::current_path();
    const fs::path folder = fs::temp_directory_path() / L"Zelvan logs";
    const fs::path file = folder / L"eeprom.ucf";
    ExtractUI ui;
};

TEST_F(Browsing, ChoosesTheTargetOfTheUpload)
{
    ASSERT_TRUE(ui.Start(UploadFunction));
    const HWND button = ui.Item(IDC_EXTRACT_BROWSE);
    Browse(button, CancelExpecting(L"Actuator Datalogger File"));
    EXPECT_EQ(ui.EnabledButtons(), "Browse Reset");

    // The name has no extension; the upload at the end gets it with ".dfg" added.
    Browse(button, Choose(folder / L"Ventil \u00dc7"));
    ui.dtm->Notify(NOTIFY_UPLOAD_FILE_NAME, L"Valve 7");
    Browse(button, CancelExpecting(L"Valve 7"));
    // A name this long is not proposed at all, not even cut short.
    ui.dtm->Notify(NOTIFY_UPLOAD_FILE_NAME, std::wstring(1000, L'x'));
    Browse(button, CancelExpecting(L""));

    Click(ui.Item(IDC_EXTRACT_UPLOAD));
    EXPECT_EQ(ui.dtm->CallsOf("StartUpload").at(0).arguments.at(0), (folder / L"Ventil \u00dc7.dfg").native());
}

TEST_F(Browsing, ShowsTheTextOfTheChosenFileOrThatThereIsNone)
{
    ui.dtm->fileText = L"first\r\nsecond";
    ASSERT_TRUE(ui.Start(ViewFunction));
    const HWND button = ui.Item(IDC_VIEW_BROWSE);
    Browse(button, Choose(file));
    // Cancelling keeps the path and the text and reads nothing, hence the single GetFileText
    // below.
    Browse(button, CancelExpecting(L""));
    EXPECT_THAT(ui.dtm->Log({"GetFileText"}), ElementsAre(L"GetFileText(" + file.native() + L")"));
    EXPECT_EQ(ui.Text(IDC_VIEW_PATH), file.native());
    EXPECT_EQ(ui.Text(IDC_VIEW_TEXT), L"first\r\nsecond");

    ui.dtm->Fail("GetFileText");
    Browse(button, Choose(file));
    EXPECT_EQ(ui.Text(IDC_VIEW_TEXT), L"DLV_FAIL_TO_DISPLAY_FILE");
}

TEST_F(Browsing, TheControlMayBeDestroyedBehindTheDialog)
{
    ASSERT_TRUE(ui.Start(ViewFunction));
    const HWND button = ui.Item(IDC_VIEW_BROWSE);
    // The control goes away while its own click handler still waits for the dialog. The dialog
    // then returns a file, for which there is no window left and the DTM must not be asked.
    Browse(button, [&](HWND dialog) {
        EXPECT_TRUE(ui.PrepareToRelease());
        ui.Control().Query<IOleObject>()->Close(OLECLOSE_NOSAVE);
        Choose(file)(dialog);
    });
    EXPECT_FALSE(IsWindow(button));
    EXPECT_EQ(ui.dtm->Count("GetFileText"), 0u);
}

TEST_F(Browsing, TheFrameMayCloseBehindTheDialog)
{
    ASSERT_TRUE(ui.Start(UploadFunction));
    // The action does not end the dialog itself, so Browse returns only if closing the frame does.
    Browse(ui.Item(IDC_EXTRACT_BROWSE), [&](HWND) {
        EXPECT_TRUE(ui.Close());
        // With a delay of 0 this unloads every DLL that says it can go. The control's must not say
        // so while its code waits for the dialog.
        CoFreeUnusedLibrariesEx(0, 0);
    });
    // The one reference left is the test's own.
    EXPECT_EQ(ui.dtm->References(), 1u);
}

} // namespace
} // namespace zelvan::test
