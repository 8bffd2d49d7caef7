// The simulated actuator behind the real controls, as a person running them sees it.
#include "extract/Resources.h"
#include "framework/core/util/XmlNode.h"
#include "platform/com/Bstr.h"
#include "standins/actuator/Dpv0Device.h"
#include "standins/actuator/ExtractDevice.h"
#include "standins/actuator/OnlineDevice.h"
#include "standins/actuator/SimulatedDevice.h"
#include "tests/support/Desktop.h"
#include "tests/support/FramedControl.h"
#include "tests/support/Tooltips.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace zelvan::test
{
namespace
{

using standins::StandInDtm;
using testing::HasSubstr;

// A control together with the simulation behind it. The name becomes part of the name of a test,
// so it has to be unique and made of letters and digits.
struct Device
{
    const char* name;
    std::wstring_view server;
    long functionId;
    void (*simulate)(StandInDtm&);
};

// googletest finds this through the namespace of its argument and prints the name in its messages
// in place of the bytes of the struct.
void PrintTo(const Device& device, std::ostream* out)
{
    *out << device.name;
}

// A framed control whose DTM is a simulated device, with the questions that the tests ask of its
// windows. The constructor puts the simulation in place, because it has to be there when a test
// calls Start and the control turns to the DTM for what it shows.
class SimulatedActuator : public FramedControl
{
public:
    explicit SimulatedActuator(const Device& device) : FramedControl{device.server}
    {
        device.simulate(*dtm.Get());
        Resize({640, 720});
    }

    // Hidden windows are passed over, so a control on a page that is not open gives null. The
    // upload test relies on that when it asserts that the file view page has come up.
    HWND Item(int id) const
    {
        for (const HWND window : FindWindows(ControlWindow()))
        {
            if (GetDlgCtrlID(window) == id && IsWindowVisible(window))
                return window;
        }
        return nullptr;
    }

    // What the visible windows show: their own texts, the panes of status bars and the entries of lists.
    std::vector<std::wstring> TextsOnScreen() const
    {
        // Collected in three rounds, since neither the panes of a status bar nor the unselected
        // entries of a list are window texts. The selected entry of a list can therefore occur
        // twice.
        std::vector<std::wstring> texts;
        const auto visible = [this](std::wstring_view className = {}) {
            std::vector<HWND> windows = FindWindows(ControlWindow(), className);
            std::erase_if(windows, [](HWND window) { return !IsWindowVisible(window); });
            return windows;
        };
        for (const HWND window : visible())
            texts.push_back(GetText(window));
        for (const HWND bar : visible(STATUSCLASSNAMEW))
        {
            for (int pane = 0; pane < static_cast<int>(Send(bar, SB_GETPARTS)); ++pane)
            {
                // Only the low word is the length; the high word tells how the pane is drawn.
                // SB_GETTEXTW also writes a closing null, which falls on the one that the string
                // already has behind its characters.
                std::wstring text(LOWORD(Send(bar, SB_GETTEXTLENGTHW, pane)), L'\0');
                Send(bar, SB_GETTEXTW, pane, text.data());
                texts.push_back(text);
            }
        }
        for (const HWND list : visible(WC_COMBOBOXW))
        {
            for (int entry = 0; entry < static_cast<int>(Send(list, CB_GETCOUNT)); ++entry)
            {
                std::wstring text(Send(list, CB_GETLBTEXTLEN, entry), L'\0');
                Send(list, CB_GETLBTEXT, entry, text.data());
                texts.push_back(text);
            }
        }
        return texts;
    }

    // Every text key that the controls asked for, apart from the framework's numbered ones, which have defaults.
    std::vector<std::wstring> UnknownKeys() const
    {
        // Goes by the recorded calls, so it also covers keys whose text is not in sight. A key
        // asked for twice is listed twice.
        std::vector<std::wstring> unknown;
        for (const standins::DtmCall& call : dtm->CallsOf("GetText"))
        {
            const std::wstring& key = call.arguments.at(0);
            if (!key.starts_with(L"UI_TEXT_") && !dtm->texts.contains(key))
                unknown.push_back(key);
        }
        return unknown;
    }

    // Looks from two sides: at the keys asked for so far, and at the texts now visible, where "##"
    // at the start or a "$" anywhere counts as missing. Only what is open is read, so a test that
    // changes the view has to call this again.
    void ExpectNoMissingText() const
    {
        EXPECT_THAT(UnknownKeys(), testing::IsEmpty());
        for (const std::wstring& text : TextsOnScreen())
        {
            EXPECT_FALSE(text.starts_with(L"##")) << testing::PrintToString(text);
            EXPECT_EQ(text.find(L'$'), std::wstring::npos) << testing::PrintToString(text);
        }
    }

    // A control's label, state icon and field follow each other.
    HWND IconOf(std::wstring_view label) const { return GetWindow(FindText(ControlWindow(), label), GW_HWNDNEXT); }
    // Both steps go by z-order, so a window placed between a label and its field would shift the
    // result. A null from FindText passes through GetWindow and comes out as null.
    HWND FieldOf(std::wstring_view label) const { return GetWindow(IconOf(label), GW_HWNDNEXT); }

    // ZelvanOnline: shows the page of that number in the navigation tree, counted from 1, once the checks are over.
    void OpenPage(int number) const
    {
        // Looked up before the wait, so the tree has to exist while the checks still run, even if
        // it is hidden or empty.
        const HWND tree = FindWindows(ControlWindow(), WC_TREEVIEWW).at(0);
        // A failed assertion leaves only this method, and the calling test goes on.
        ASSERT_TRUE(PumpUntil([&] { return IsWindowVisible(tree) && TreeView_GetCount(tree) > 0; }));
        // The root is page 1, so page 3 takes two steps down.
        HTREEITEM item = TreeView_GetRoot(tree);
        while (--number > 0)
            item = TreeView_GetNextVisible(tree, item);
        TreeView_SelectItem(tree, item);
        // Opening a page makes the control request reads, whose answers would overwrite what a
        // test types too early.
        AwaitReads();
    }

    // The device answers reads from the message loop, and each answer sets its field anew.
    void AwaitReads() const
    {
        // Compares totals: an answered read is followed by a request for the description of its
        // parameter, so the wait ends when the descriptions have caught up with the reads. With no
        // read outstanding it ends at once, so it has to be called after the action that causes
        // the reads.
        ASSERT_TRUE(
            PumpUntil([&] { return dtm->Count("GetParameterDescription") >= dtm->Count("RequestParameterRead"); }));
    }
};

// TypedValue and Write keep references to these devices, so they have to be objects that last as
// long as the tests. Extract and FileView use the same server and differ in the function given to
// Start and in the simulation.
const Device Extract{"extract", ExtractServer, standins::ExtractFunctionId, standins::SimulateExtract};
const Device FileView{"view", ExtractServer, standins::FileViewFunctionId, standins::SimulateFileView};
const Device Dpv0{"dpv0", DPV0ConfigServer, 1, standins::SimulateDpv0};
const Device Online{"online", OnlineServer, 1, standins::SimulateOnline};

std::vector<Device> Devices()
{
    return {Extract, FileView, Dpv0, Online};
}

class SimulatedActuatorTest : public testing::TestWithParam<Device>
{
};

// Nothing is clicked here, so this covers what each device shows right after its start.
TEST_P(SimulatedActuatorTest, ShowsATextForEveryKey)
{
    SimulatedActuator ui{GetParam()};
    ASSERT_TRUE(ui.Start(GetParam().functionId));
    ui.ExpectNoMissingText();
}

INSTANTIATE_TEST_SUITE_P(Devices, SimulatedActuatorTest, testing::ValuesIn(Devices()),
                         [](const auto& info) { return std::string{info.param.name}; });

// Gives a path but creates no file. One left by an earlier run is deleted, so a file found there
// later comes from the current test, and its absence proves that nothing was written.
std::wstring TemporaryFile(std::wstring_view name)
{
    wchar_t folder[MAX_PATH] = {};
    GetTempPathW(MAX_PATH, folder);
    std::wstring path = folder + std::wstring{name};
    DeleteFileW(path.c_str());
    return path;
}

// Reads the bytes unchanged, hence the binary mode. A file that cannot be opened gives an empty
// string, just as an empty file does; the pointer does not call fclose for null.
std::string FileContent(const std::wstring& path)
{
    std::string content;
    if (const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file{_wfopen(path.c_str(), L"rb"), std::fclose}; file)
    {
        char buffer[4096];
        for (size_t read; (read = std::fread(buffer, 1, sizeof buffer, file.get())) > 0;)
            content.append(buffer, read);
    }
    return content;
}

TEST(SimulatedDatalogger, UploadsWithProgressIntoTheFileThatTheViewThenShows)
{
    SimulatedActuator ui{Extract};
    ASSERT_TRUE(ui.Start(Extract.functionId));
    const std::wstring path = TemporaryFile(L"simulated-upload.dfg");
    SetText(ui.Item(IDC_EXTRACT_PATH), path);
    Click(ui.Item(IDC_EXTRACT_UPLOAD));

    const HWND progressBar = ui.Item(IDC_EXTRACT_PROGRESS);
    std::vector<int> positions;
    // The condition doubles as a sampler: whenever PumpUntil tries it, the position of the bar is
    // noted. This happens before the status is compared, so the last sample belongs to the moment
    // of success.
    ASSERT_TRUE(PumpUntil([&] {
        positions.push_back(static_cast<int>(Send(progressBar, PBM_GETPOS)));
        return GetText(ui.Item(IDC_EXTRACT_STATUS)) == ui.dtm->texts.at(L"DLE_UPLOAD_STATUS_SUCEESS");
    }));
    // Samples of 0, 0, 60 and 254 pass all three checks. With 0, 0 and 254 the second one fails,
    // because a bar that jumps to its end has shown no progress. Repeated positions still count as
    // sorted.
    EXPECT_TRUE(std::ranges::is_sorted(positions));
    EXPECT_THAT(positions, testing::Contains(testing::AllOf(testing::Gt(0), testing::Lt(254))));
    EXPECT_EQ(positions.back(), 254);
    EXPECT_THAT(FileContent(path), testing::HasSubstr("Partial stroke test passed"));
    ui.ExpectNoMissingText();

    // The path went to the file view page, which shows the file's listing.
    const HWND tree = FindWindows(ui.ControlWindow(), WC_TREEVIEWW).at(0);
    // End selects the last entry of the tree, which is the file view page.
    Send(tree, WM_KEYDOWN, VK_END);
    PumpMessages();
    ASSERT_TRUE(ui.Item(IDC_VIEW_TEXT));
    EXPECT_THAT(GetText(ui.Item(IDC_VIEW_TEXT)), testing::HasSubstr(L"Partial stroke test passed"));
    DeleteFileW(path.c_str());
}

TEST(SimulatedDatalogger, CancelledUploadWritesNothingAndFreesTheButtons)
{
    SimulatedActuator ui{Extract};
    ASSERT_TRUE(ui.Start(Extract.functionId));
    const std::wstring path = TemporaryFile(L"simulated-cancel.dfg");
    SetText(ui.Item(IDC_EXTRACT_PATH), path);
    Click(ui.Item(IDC_EXTRACT_UPLOAD));
    // Clicked without dispatching what follows: on a busy machine the upload's next tick, which ends the
    // cancellation, may be due already.
    const HWND cancel = ui.Item(IDC_EXTRACT_CANCEL);
    ASSERT_TRUE(IsWindowEnabled(cancel));
    Send(cancel, BM_CLICK);
    // Read before messages are pumped, while the cancellation is still pending; the wait below
    // then lets the upload come to its end.
    EXPECT_EQ(GetText(ui.Item(IDC_EXTRACT_STATUS)), ui.dtm->texts.at(L"DLE_UPLOAD_STATUS_CANCEL_IN_PROGRESS"));

    ASSERT_TRUE(PumpUntil(
        [&] { return GetText(ui.Item(IDC_EXTRACT_STATUS)) == ui.dtm->texts.at(L"DLE_UPLOAD_STATUS_CANCELLED"); }));
    EXPECT_TRUE(IsWindowEnabled(ui.Item(IDC_EXTRACT_UPLOAD)));
    EXPECT_FALSE(IsWindowEnabled(ui.Item(IDC_EXTRACT_CANCEL)));
    // TemporaryFile removed what an earlier run may have left, so the missing file shows that the
    // cancelled upload created none.
    EXPECT_EQ(GetFileAttributesW(path.c_str()), INVALID_FILE_ATTRIBUTES);
}

// Uploads into the file once the datalogger is free, and waits until the upload has ended.
void Upload(StandInDtm& dtm, const std::wstring& path)
{
    // A call can succeed and still report that nothing was started, so it is repeated until the
    // flag is set too. Both flags begin with the value that keeps the wait going, so a failing
    // call cannot end it.
    ASSERT_TRUE(PumpUntil([&] {
        VARIANT_BOOL started = VARIANT_FALSE;
        return SUCCEEDED(dtm.StartUpload(Bstr{path}.Get(), &started)) && started == VARIANT_TRUE;
    }));
    ASSERT_TRUE(PumpUntil([&] {
        VARIANT_BOOL running = VARIANT_TRUE;
        return SUCCEEDED(dtm.IsUploadRunning(&running)) && running == VARIANT_FALSE;
    }));
}

// Where the cells of each line of the text box start that follow a tab, by line; a line without a tab has none.
std::vector<std::vector<int>> CellStarts(HWND box)
{
    // The positions are asked of the edit control itself, so they reflect its font and tab stops.
    // EM_POSFROMCHAR packs x into the low word as a signed 16-bit number, and the cast to short
    // keeps the sign of text scrolled out to the left.
    const std::wstring text = GetText(box);
    std::vector<std::vector<int>> lines(1);
    for (size_t index = 0; index < text.size(); ++index)
    {
        // Of several tabs in a row only the character after the last is measured: "a", tab, "b",
        // two tabs and "c" give two starts, those of "b" and "c". A tab at the very end of the
        // text gives none.
        if (text[index] == L'\n')
            lines.emplace_back();
        else if (text[index] == L'\t' && index + 1 < text.size() && text[index + 1] != L'\t')
            lines.back().push_back(static_cast<short>(LOWORD(Send(box, EM_POSFROMCHAR, index + 1))));
    }
    return lines;
}

// Each run of lines with tabs is a table, whose cells start where those of the same place in its longest line do. A
// line may stop short of that, as a heading over a last column that holds two.
void ExpectColumnsLinedUp(const std::vector<std::vector<int>>& lines)
{
    // Takes one table at a time, up to the next line without starts. The lines {80, 160}, {80}, {}
    // and {120} are two tables, and in the first one {80} agrees with the beginning of {80, 160}.
    // Where an empty line comes first, table equals end, so the inner loop does not run and
    // longest is not dereferenced.
    for (auto table = lines.begin(); table != lines.end();)
    {
        const auto end = std::find_if(table, lines.end(), [](const std::vector<int>& line) { return line.empty(); });
        const auto longest =
            std::max_element(table, end, [](auto& one, auto& other) { return one.size() < other.size(); });
        // std::equal takes as many elements from the longest line as this line has, which cannot
        // be more than there are.
        for (auto line = table; line != end; ++line)
            EXPECT_TRUE(std::equal(line->begin(), line->end(), longest->begin()))
                << "line " << line - lines.begin() << ": " << testing::PrintToString(*line) << ", longest "
                << testing::PrintToString(*longest);
        table = end == lines.end() ? end : end + 1;
    }
}

TEST(SimulatedFileView, LinesUpTheColumnsOfEachFileAtTheTabStopsOfItsFont)
{
    SimulatedActuator ui{FileView};
    ASSERT_TRUE(ui.Start(FileView.functionId));
    const HWND tree = FindWindows(ui.ControlWindow(), WC_TREEVIEWW).at(0);
    for (const wchar_t* name : {L"simulated-columns.dfg", L"simulated-columns.ucf"})
    {
        SCOPED_TRACE(testing::PrintToString(name));
        const std::wstring path = TemporaryFile(name);
        Upload(*ui.dtm.Get(), path);
        SetText(ui.Item(IDC_VIEW_PATH), path);
        // The page shows the file again each time it is shown.
        for (const UINT key : {VK_UP, VK_END})
        {
            // Up leaves the file view page and End returns to it, which makes it read the path
            // that was just set.
            Send(tree, WM_KEYDOWN, key);
            PumpMessages();
        }
        const HWND box = ui.Item(IDC_VIEW_TEXT);
        ASSERT_TRUE(box);
        const std::wstring text = GetText(box);
        // Without this check, a text that has no tabs would pass, since the column check would
        // then have nothing to compare.
        EXPECT_THAT(text, HasSubstr(L"\t"));
        EXPECT_THAT(text, testing::Not(HasSubstr(L"  "))) << "aligned with blanks";
        const std::vector<std::vector<int>> lines = CellStarts(box);
        ExpectColumnsLinedUp(lines);
        DeleteFileW(path.c_str());
    }
}

// Binary mode keeps the line ends as given. The file is closed on return, so its content is
// written out before the device is asked to read it.
void WriteFile(const std::wstring& path, std::string_view content)
{
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file{_wfopen(path.c_str(), L"wb"), std::fclose};
    ASSERT_TRUE(file);
    ASSERT_EQ(std::fwrite(content.data(), 1, content.size(), file.get()), content.size());
}

// The actuator's datalogger as its DTM gives it to the control: an upload into a file, and the text of a file.
class ActuatorFiles : public testing::Test
{
protected:
    ActuatorFiles() { standins::SimulateExtract(*dtm.Get()); }
    // Runs after a failed assertion too, so the files do not stay behind. For a path at which
    // nothing was written, the deletion just finds no file.
    ~ActuatorFiles() override
    {
        for (const std::wstring& path : m_files)
            DeleteFileW(path.c_str());
    }

    // A path in the temporary folder, removed after the test.
    std::wstring File(std::wstring_view name) { return m_files.emplace_back(TemporaryFile(name)); }

    // The qualified name is needed, since inside the class the plain one would find this method
    // and not the function above.
    void Upload(const std::wstring& path) { test::Upload(*dtm.Get(), path); }

    // What GetFileText answers. Where "read" is false, the text is not the content but a message
    // that names the file.
    struct Shown
    {
        bool read = false;
        std::wstring text;
    };
    // A refused file is still a successful call; only the flag tells the difference, and it starts
    // as false.
    Shown FileText(const std::wstring& path)
    {
        Bstr text;
        VARIANT_BOOL read = VARIANT_FALSE;
        EXPECT_HRESULT_SUCCEEDED(dtm->GetFileText(Bstr{path}.Get(), text.Put(), &read));
        return {read == VARIANT_TRUE, text.Text()};
    }

    const ComPtr<StandInDtm> dtm = MakeComObject<StandInDtm>();

private:
    // File hands out copies, because the strings in here move when the vector grows.
    std::vector<std::wstring> m_files;
};

TEST_F(ActuatorFiles, ShowsTheDataloggerAndTheEepromImageThatItsUploadWrote)
{
    const standins::DeviceIdentity identity = standins::Identity();
    const struct
    {
        const wchar_t* name;
        const wchar_t* content; // what only the decoded file shows
    } files[] = {
        {L"simulated-datalogger.dfg", L"Partial stroke test passed"},
        // "ZA 250" at the first address, as the rows of the image show it.
        {L"simulated-eeprom.ucf", L"0000\t5A 41\t20 32\t35 30"},
    };
    // Goes there and back: the device writes a file of each kind and then decodes it. The identity
    // has to appear in both, not just in the readable log.
    for (const auto& file : files)
    {
        SCOPED_TRACE(testing::PrintToString(file.name));
        const std::wstring path = File(file.name);
        Upload(path);
        const Shown shown = FileText(path);
        EXPECT_TRUE(shown.read);
        EXPECT_THAT(shown.text, HasSubstr(file.content));
        // The page shows the path above the text.
        EXPECT_THAT(shown.text, testing::Not(HasSubstr(path)));
        for (const std::wstring* field : {&identity.name, &identity.tag, &identity.serialNumber, &identity.firmware})
            EXPECT_THAT(shown.text, HasSubstr(*field));
    }
}

TEST_F(ActuatorFiles, RefusesFilesThatItDidNotWrite)
{
    // A genuine image comes first, so that short.ucf and misspelt.ucf differ from a valid file in
    // one respect each: 40 characters missing at the end, or a single wrong digit.
    const std::wstring image = File(L"simulated-image.ucf");
    Upload(image);
    const std::string written = FileContent(image);
    // Keeps the subtraction of 40 below from wrapping round, and ensures that the shortened file
    // still has a good part of the image.
    ASSERT_GT(written.size(), 100U);
    std::string misspelt = written;
    // G is no hexadecimal digit, so the first "5A" becomes "GA" while the length stays the same.
    misspelt[misspelt.find("5A")] = 'G';

    const struct
    {
        const wchar_t* name;
        std::optional<std::string> content; // none: there is no such file
    } files[] = {
        {L"README.md", "# Zelvan DTM user interface\n\nThe user interface of the DTM.\n"},
        {L"notes.dfg", "Serial number: ZA-2318-00471\r\n"},
        {L"settings.dfg", "<Configuration station='7'/>"},
        {L"short.ucf", written.substr(0, written.size() - 40)},
        {L"misspelt.ucf", misspelt},
        {L"absent.dfg", std::nullopt},
    };
    for (const auto& file : files)
    {
        SCOPED_TRACE(testing::PrintToString(file.name));
        const std::wstring path = File(file.name);
        // Without content no file is written, and File has already removed an old one, so
        // absent.dfg really is absent.
        if (file.content)
            WriteFile(path, *file.content);
        const Shown shown = FileText(path);
        EXPECT_FALSE(shown.read);
        EXPECT_THAT(shown.text, HasSubstr(file.name));
    }
}

TEST_F(ActuatorFiles, UploadAfterAResetHoldsNoRecords)
{
    // The call can succeed while the device declines to start the reset, so both the result and
    // the flag are checked.
    VARIANT_BOOL started = VARIANT_FALSE;
    ASSERT_HRESULT_SUCCEEDED(dtm->ResetDatalogger(&started));
    ASSERT_EQ(started, VARIANT_TRUE);
    const std::wstring path = File(L"simulated-after-reset.dfg");
    // The reset may still be going on here. Upload copes with that, as it repeats StartUpload
    // until the datalogger accepts it.
    Upload(path);
    const Shown shown = FileText(path);
    EXPECT_TRUE(shown.read);
    EXPECT_THAT(shown.text, HasSubstr(L"Entries: 0"));
    EXPECT_THAT(shown.text, testing::Not(HasSubstr(L"Power on")));
}

// The identity that the actuator keeps in one place is what its pages show.
TEST(SimulatedActuatorIdentity, IsTheSameOnTheOnlinePageAndInTheDpv0Configuration)
{
    const standins::DeviceIdentity identity = standins::Identity();
    // Compares whole texts, so the value has to stand alone in a window, a pane or a list entry.
    const auto shows = [](const SimulatedActuator& ui, const std::wstring& text) {
        return std::ranges::count(ui.TextsOnScreen(), text) > 0;
    };

    SimulatedActuator online{Online};
    ASSERT_TRUE(online.Start(Online.functionId));
    // The online values arrive through the message loop after Start, so the serial number is
    // waited for and the other fields are then looked up without a wait. The name on the DPV0 page
    // below has to be there as soon as Start returns.
    ASSERT_TRUE(PumpUntil([&] { return shows(online, identity.serialNumber); }));
    for (const std::wstring* field : {&identity.name, &identity.tag, &identity.firmware})
        EXPECT_TRUE(shows(online, *field)) << testing::PrintToString(*field);

    SimulatedActuator dpv0{Dpv0};
    ASSERT_TRUE(dpv0.Start(Dpv0.functionId));
    EXPECT_TRUE(shows(dpv0, identity.name));
}

// Goes by the selected entry, as the text of a combo box is that of its selection; an entry that
// is merely in the list is not found. The tests use this both to find a list and to check what is
// chosen in it.
HWND ListShowing(const SimulatedActuator& ui, std::wstring_view entry)
{
    for (const HWND list : FindWindows(ui.ControlWindow(), WC_COMBOBOXW))
    {
        if (GetText(list) == entry)
            return list;
    }
    return nullptr;
}

// One character for each check box, "x" where it is checked. Their labels are windows of their own.
std::string CheckBoxes(const SimulatedActuator& ui)
{
    // Push buttons have the same window class but carry a caption, so an empty text singles out
    // the check boxes. The lowest bit comes first: 13 is 1 + 4 + 8, which five boxes show as
    // "x-xx-".
    std::string pattern;
    for (const HWND button : FindWindows(ui.ControlWindow(), WC_BUTTONW))
    {
        if (GetText(button).empty())
            pattern += Send(button, BM_GETCHECK) == BST_CHECKED ? 'x' : '-';
    }
    return pattern;
}

TEST(SimulatedDpv0Configuration, ModuleChangeBringsItsParametersAndApplyStoresIt)
{
    SimulatedActuator ui{Dpv0};
    ASSERT_TRUE(ui.Start(Dpv0.functionId));
    // The alarm bit field holds 13.
    EXPECT_EQ(CheckBoxes(ui), "x-xx-");

    const HWND diagnosis = ListShowing(ui, L"Status and alarms (2 words in)");
    ASSERT_TRUE(diagnosis);
    // The arrow key selects the next entry of the closed list, and the page follows: the alarm
    // parameter and its check boxes go, and the parameter of the new module appears.
    SetFocus(diagnosis);
    Send(diagnosis, WM_KEYDOWN, VK_DOWN);
    PumpMessages();
    EXPECT_EQ(GetText(diagnosis), L"Commands (1 word out)");
    EXPECT_FALSE(FindText(ui.ControlWindow(), L"Alarms reported"));
    EXPECT_EQ(CheckBoxes(ui), "");
    EXPECT_TRUE(FindText(ui.ControlWindow(), L"On loss of commands"));
    EXPECT_TRUE(ListShowing(ui, L"Stay in place"));
    ui.ExpectNoMissingText();

    Click(FindText(ui.ControlWindow(), L"Apply"));
    // Reads the configuration that the DTM now has, not the page: slot 3 has to name module 6.
    const XmlNode stored = XmlNode::Parse(ui.dtm->configuration);
    EXPECT_EQ(stored.FindByAttribute(L"//Slot", L"slotID", L"3").Attribute(L"selModuleID", L""), L"6");
}

// A text typed into one field and the message expected while it is still being typed. Rows of the
// same page stand together, which spares the test from opening a page twice.
struct TypedValue
{
    const Device& device;
    int page; // of ZelvanOnline
    std::wstring_view label;
    std::wstring_view typed;
    std::wstring_view error; // part of the text that the state icon shows; empty where the value is taken
};

void PrintTo(const TypedValue& value, std::ostream* out)
{
    *out << value.device.name << ", " << testing::PrintToString(std::wstring{value.label}) << ": "
         << testing::PrintToString(std::wstring{value.typed});
}

// Each range that the layouts name, typed beyond it, and some bounds, which are in it.
const TypedValue TypedValues[] = {
    {Online, 2, L"Operating speed", L"95", L"within 10 and 90"},
    {Online, 2, L"Operating speed", L"90", L""},
    {Online, 2, L"Safe position", L"100.5", L"within 0 and 100"},
    {Online, 3, L"Offset of the closed position", L"20.5", L"within 0 and 20"},
    {Online, 3, L"Offset of the open position", L"25", L"within 0 and 20"},
    {Online, 3, L"Intermediate position 1", L"100.5", L"within 0 and 100"},
    {Online, 3, L"Intermediate position 2", L"101", L"within 0 and 100"},
    {Online, 4, L"Torque limit closing", L"5", L"within 10 and 150"},
    {Online, 4, L"Torque limit closing", L"10", L""},
    {Online, 4, L"Torque limit opening", L"151", L"within 10 and 150"},
    {Online, 7, L"Service interval", L"61", L"within 1 and 60"},
    {Online, 7, L"Service interval", L"0", L"within 1 and 60"},
    {Dpv0, 0, L"Dead band", L"0.05", L"within 0.1 and 10"},
    {Dpv0, 0, L"Dead band", L"10", L""},
    {Dpv0, 0, L"Position filter", L"abc", L"not a valid whole number"},
    {Dpv0, 0, L"Position filter", L"15", L"divisible by 10"},
    {Dpv0, 0, L"Position filter", L"1010", L"within 0 and 1000"},
    {Dpv0, 0, L"Position filter", L"1000", L""},
};

// The parameter is the device and not the row, so one started control serves all rows of its
// device.
class RangeTest : public testing::TestWithParam<Device>
{
};

TEST_P(RangeTest, ChecksEachRangeOfTheLayoutAsTheUserTypes)
{
    SimulatedActuator ui{GetParam()};
    ASSERT_TRUE(ui.Start(GetParam().functionId));
    // The rows of the DPV0 control have page 0 as well, so OpenPage is not called for it.
    int page = 0;
    for (const TypedValue& value : TypedValues)
    {
        if (std::string_view{value.device.name} != GetParam().name)
            continue;
        SCOPED_TRACE(testing::PrintToString(value));
        // Opens a page only when it changes: the online rows name pages 2, 3, 4 and 7, which makes
        // four calls.
        if (value.page != page)
            ui.OpenPage(page = value.page);
        const HWND field = ui.FieldOf(value.label);
        ASSERT_TRUE(field);
        // Leaving the field before writes what it holds, after which the device reads the page again.
        SetFocus(field);
        // Has to come between the change of focus and the typing, since an answer arriving later
        // would replace the typed text with the value of the device. The assertion after
        // ReplaceText confirms that the text has stayed.
        ui.AwaitReads();
        ReplaceText(field, value.typed);
        ASSERT_EQ(GetText(field), value.typed);

        // Return has not been pressed, so this is the check made during typing. For a value that
        // is taken the tooltip has to be empty, which also shows that the error of the row before,
        // such as 95 before 90, has gone.
        const std::wstring shown = TooltipOf(ui.IconOf(value.label));
        if (value.error.empty())
            EXPECT_EQ(shown, L"");
        else
            EXPECT_THAT(shown, testing::HasSubstr(std::wstring{value.error}));
    }
}

INSTANTIATE_TEST_SUITE_P(Devices, RangeTest, testing::Values(Online, Dpv0),
                         [](const auto& info) { return std::string{info.param.name}; });

// One write straight to the simulated device, past the control, and what has to come of it. The
// field "kept" counts only where "refusal" is empty; after a refusal the test compares with the
// value held before.
struct Write
{
    const Device& device;
    long parameterId;
    std::wstring_view value;
    std::wstring_view refusal;   // empty where the device takes the value
    std::wstring_view kept = {}; // what it then holds, in its own format
};

void PrintTo(const Write& write, std::ostream* out)
{
    *out << write.device.name << ", " << write.parameterId << ": " << testing::PrintToString(std::wstring{write.value});
}

// What a device checks itself, whatever the user interface did.
const Write Writes[] = {
    {Online, 202, L"95", L"The device keeps 45 rpm: it takes a whole number from 10 to 90 rpm."},
    {Online, 202, L"10", L"", L"10"},
    {Online, 202, L" +012 ", L"", L"12"},
    {Online, 202, L"4.5e1", L"The device keeps 45 rpm: it takes a whole number from 10 to 90 rpm."},
    {Online, 204, L"100.5", L"The device keeps 25.0 %: it takes a number from 0 to 100 %."},
    {Online, 204, L"nan", L"The device keeps 25.0 %: it takes a number from 0 to 100 %."},
    {Online, 204, L" 99.5 ", L"", L"99.5"},
    {Online, 204, L"5e1", L"", L"50.0"},
    {Online, 204, L"-0", L"", L"0.0"},
    {Online, 204, L"33.333333", L"", L"33.333333"},
    {Online, 204, L"2.5e-3", L"", L"0.0025"},
    {Online, 401, L"5", L"The device keeps 80 Nm: it takes a whole number from 10 to 150 Nm."},
    {Online, 401, L"", L"The device keeps 80 Nm: it takes a whole number from 10 to 150 Nm."},
    {Online, 401, L"130", L"The gearbox of this actuator takes at most 120 Nm. The device keeps the previous limit."},
    {Online, 999, L"1", L"The device has no parameter 999."},
    {Dpv0, 301, L"abc", L"The device keeps 100: it takes a whole number from 0 to 1000 in steps of 10."},
    {Dpv0, 301, L"15", L"The device keeps 100: it takes a whole number from 0 to 1000 in steps of 10."},
    {Dpv0, 301, L"1010", L"The device keeps 100: it takes a whole number from 0 to 1000 in steps of 10."},
    {Dpv0, 301, L"0", L"", L"0"},
    {Dpv0, 102, L"0.05", L"The device keeps 0.5: it takes a number from 0.1 to 10."},
    {Dpv0, 102, L"1e1", L"", L"10.0"},
    {Dpv0, 102, L"0.25", L"", L"0.25"},
    {Dpv0, 102, L"0.54", L"", L"0.54"},
    {Dpv0, 102, L"9.99", L"", L"9.99"},
    {Dpv0, 102, L"0.250", L"", L"0.25"},
    {Dpv0, 999, L"1", L"The device has no parameter 999."},
};

std::wstring ValueHeld(StandInDtm& dtm, long parameterId)
{
    // Asks the device as a view does, with a list that names a single parameter. The text "(none)"
    // tells an unknown parameter from one whose value is empty; for parameter 999 it is the answer
    // both before and after the write.
    const std::wstring tag = std::to_wstring(parameterId);
    const XmlNode values =
        XmlNode::Parse(dtm.answers.getViewValues(L"<ListOfControls><Control tag='" + tag + L"'/></ListOfControls>"));
    const XmlNode data = values.FindByAttribute(L"//ControlData", L"tag", tag);
    return data ? data.Attribute(L"value", L"") : L"(none)";
}

TEST(SimulatedActuatorWrites, KeepATakenValueInTheDevicesFormatAndRefuseOneOutOfRangeWithItsOwnReason)
{
    for (const Write& write : Writes)
    {
        SCOPED_TRACE(testing::PrintToString(write));
        // Each row gets a new device, so the rows do not depend on each other: "4.5e1" for
        // parameter 202 is refused with "keeps 45" although the rows above it wrote 10 and 12.
        const auto dtm = MakeComObject<StandInDtm>();
        write.device.simulate(*dtm.Get());
        const std::wstring before = ValueHeld(*dtm.Get(), write.parameterId);

        // An empty answer means that the value was taken. The range alone does not decide: 130
        // lies within 10 to 150 for parameter 401 but is refused because the gearbox takes at most
        // 120.
        EXPECT_EQ(dtm->answers.setParameterValue(write.parameterId, std::wstring{write.value}),
                  std::wstring{write.refusal});
        EXPECT_EQ(ValueHeld(*dtm.Get(), write.parameterId), write.refusal.empty() ? std::wstring{write.kept} : before);
    }
}

TEST(SimulatedDpv0Configuration, MarksAChangedUserParameterUntilItIsAppliedOrDiscarded)
{
    SimulatedActuator ui{Dpv0};
    // So that the control stays open once the user agrees to discard the change.
    ui.dtm->answers.closeUI = [](const std::wstring&) {};
    ASSERT_TRUE(ui.Start(Dpv0.functionId));
    const HWND field = ui.FieldOf(L"Dead band");
    const HWND apply = FindText(ui.ControlWindow(), L"Apply");
    const HWND cancel = FindText(ui.ControlWindow(), L"Cancel");
    // Return completes the entry, after which the field shows the value in the format of the
    // device, as 2 turning into 2.0 does below.
    const auto enter = [&](std::wstring_view text) {
        ReplaceText(field, text);
        PressKey(VK_RETURN);
    };
    ASSERT_FALSE(IsWindowEnabled(apply));

    // Every digit given is kept, and a change.
    for (const std::wstring_view typed : {L"0.25", L"0.54", L"2"})
    {
        enter(typed);
        EXPECT_EQ(GetText(field), typed == L"2" ? L"2.0" : typed);
        EXPECT_TRUE(IsWindowEnabled(apply)) << testing::PrintToString(std::wstring{typed});
    }
    // Back to the value last applied, in whatever notation, is no change.
    enter(L"0.50");
    // As a number, 0.50 equals the 0.5 that the device started with, and the number decides
    // whether Apply is enabled, not the text typed.
    EXPECT_EQ(GetText(field), L"0.5");
    EXPECT_FALSE(IsWindowEnabled(apply));

    enter(L"2");
    Click(apply);
    // From here on 2.0 is the value to compare with and to return to, so discarding the later 3
    // leads back to 2.0 and not to 0.5.
    EXPECT_FALSE(IsWindowEnabled(apply));
    // As the device keeps it.
    EXPECT_EQ(GetText(field), L"2.0");

    enter(L"3");
    // Has to be set before the click, because the question is asked and answered while the click
    // is handled. With No, both the entry and the enabled Apply have to remain.
    ui.dtm->userAnswer = IDNO;
    Click(cancel);
    EXPECT_EQ(ui.dtm->Count("AskUser"), 1u);
    EXPECT_EQ(GetText(field), L"3.0");
    EXPECT_TRUE(IsWindowEnabled(apply));

    ui.dtm->userAnswer = IDYES;
    Click(cancel);
    // The count runs on through the whole test, so the second question brings it to 2.
    EXPECT_EQ(ui.dtm->Count("AskUser"), 2u);
    EXPECT_EQ(GetText(field), L"2.0");
    EXPECT_FALSE(IsWindowEnabled(apply));
}

// The calibration of the end positions, in either order that its first page offers.
struct CalibrationOrder
{
    const char* name;
    std::wstring_view first;  // the tag of the choice on the first page
    std::wstring_view choice; // its caption
    // One offset under three names: the tag in the XML of the page, the label on the screen and
    // the number of the parameter in the device.
    struct Offset
    {
        std::wstring_view tag;
        std::wstring_view label;
        long parameterId;
    } offsets[2]; // in the order of the pages that ask for them
};

void PrintTo(const CalibrationOrder& order, std::ostream* out)
{
    *out << order.name;
}

// The numbers stay with their offsets when the order is reversed: 302 is the closed position and
// 303 the open one.
const CalibrationOrder CalibrationOrders[] = {
    {"ClosedFirst",
     L"closed",
     L"The closed position",
     {{L"offsetClosed", L"Offset of the closed position", 302}, {L"offsetOpen", L"Offset of the open position", 303}}},
    {"OpenFirst",
     L"open",
     L"The open position",
     {{L"offsetOpen", L"Offset of the open position", 303}, {L"offsetClosed", L"Offset of the closed position", 302}}},
};

// The heading and the button of the page that asks for the offset of that number, counted from 0.
std::wstring StepHeading(size_t offset)
{
    // Step 1 is the choice of the order, so offset 0 belongs to step 2 and offset 1 to step 3.
    return L"Calibrate the end positions: step " + std::to_wstring(offset + 2) + L" of 3";
}
std::wstring_view StepButton(size_t offset)
{
    // These are the names used in an answer to the device; on the screen the buttons read "Next"
    // and "Finish".
    return offset == 0 ? L"next" : L"finish";
}

class SimulatedCalibration : public testing::TestWithParam<CalibrationOrder>
{
};

TEST_P(SimulatedCalibration, ChecksTheOffsetsAgainstTheirRangeAsTheUserTypes)
{
    const CalibrationOrder& order = GetParam();
    SimulatedActuator ui{Online};
    ASSERT_TRUE(ui.Start(Online.functionId));
    ui.OpenPage(7);
    // Waits for the new heading, because the device sends its pages through the message loop. A
    // failed wait ends only the lambda, and the test goes on.
    const auto clickAndWaitFor = [&](std::wstring_view button, const std::wstring& shown) {
        Click(FindText(ui.ControlWindow(), button));
        ASSERT_TRUE(PumpUntil([&] { return FindText(ui.ControlWindow(), shown); })) << testing::PrintToString(shown);
    };
    clickAndWaitFor(L"Calibrate...", L"Calibrate the end positions: step 1 of 3");
    // The list starts with the closed position selected, so only the other order has to move down
    // by one entry. The assertion below confirms the choice for both.
    if (const HWND first = ListShowing(ui, L"The closed position"); order.first == L"open")
    {
        SetFocus(first);
        Send(first, WM_KEYDOWN, VK_DOWN);
        PumpMessages();
    }
    ASSERT_TRUE(ListShowing(ui, order.choice));

    clickAndWaitFor(L"Next", StepHeading(0));
    for (size_t offset = 0; offset < std::size(order.offsets); ++offset)
    {
        const std::wstring label{order.offsets[offset].label};
        SCOPED_TRACE(testing::PrintToString(label));
        const HWND field = ui.FieldOf(label);
        ASSERT_TRUE(field);
        // 20.5 lies just beyond the range and 20 is its upper bound, so the message has to appear
        // and go again while the field is still being edited.
        ReplaceText(field, L"20.5");
        EXPECT_THAT(TooltipOf(ui.IconOf(label)), HasSubstr(L"within 0 and 20"));
        ReplaceText(field, L"20");
        EXPECT_EQ(TooltipOf(ui.IconOf(label)), L"");
        PressKey(VK_RETURN);
        // The second page has Finish in place of Next and is followed by no further step, so it is
        // left until after the loop.
        if (offset == 0)
            clickAndWaitFor(L"Next", StepHeading(1));
    }
    Click(FindText(ui.ControlWindow(), L"Finish"));
    ASSERT_TRUE(PumpUntil([&] { return FindText(ui.ControlWindow(), L"Calibration"); }));
    // Asked of the device once the calibration is over: both offsets have to be stored, in its own
    // format with one decimal.
    EXPECT_EQ(ValueHeld(*ui.dtm.Get(), 302), L"20.0");
    EXPECT_EQ(ValueHeld(*ui.dtm.Get(), 303), L"20.0");
}

INSTANTIATE_TEST_SUITE_P(Orders, SimulatedCalibration, testing::ValuesIn(CalibrationOrders),
                         [](const auto& info) { return std::string{info.param.name}; });

// What a control is told of a device function: the pages that the DTM sends, and whether the function has ended.
class PageWatch final : public ComObject<IUpdateUI>
{
public:
    // Grows in the order of arrival, so the last entry is the page to answer, and a larger size
    // means that a new page has come.
    std::vector<std::wstring> pages;
    bool ended = false;

    // The four methods of IDispatch have to exist for the class to be complete; the pages arrive
    // through UpdateUI.
    STDMETHODIMP GetTypeInfoCount(UINT*) override { return E_NOTIMPL; }
    STDMETHODIMP GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
    STDMETHODIMP Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override
    {
        return E_NOTIMPL;
    }

    STDMETHODIMP UpdateUI(long id, VARIANT data) override
    {
        // The text is copied, since the string belongs to the caller.
        if (id == NOTIFY_METHOD_PAGE && data.vt == VT_BSTR)
            pages.emplace_back(data.bstrVal, SysStringLen(data.bstrVal));
        // Once set, this stays true until Begin clears it.
        ended = ended || id == NOTIFY_METHOD_END;
        return S_OK;
    }
};

// The calibration as the actuator's DTM runs it, answered as a user interface might that checks nothing.
class CalibrationAnswers : public testing::TestWithParam<CalibrationOrder>
{
protected:
    CalibrationAnswers()
    {
        standins::SimulateOnline(*dtm.Get());
        // Entered among the controls of the DTM, the watch is sent the notifications that a real
        // control would get.
        dtm->controls[L"watch"] = watch;
    }

    // The first page of the calibration, once the device has sent it.
    XmlNode Begin()
    {
        // Matters for a second calibration in the same test: with the old pages still there, the
        // wait below would end at once and give an outdated page.
        watch->pages.clear();
        watch->ended = false;
        EXPECT_TRUE(dtm->answers.startMethod(L"ZelvanOnline.UICtrl", L"calibrate"));
        EXPECT_TRUE(PumpUntil([&] { return !watch->pages.empty(); }));
        return Shown();
    }

    // Sends the last page back with that button pressed and the value entered under the tag, and gives the page that
    // the device answers with; nothing when it ends the calibration instead.
    XmlNode Answer(std::wstring_view button, std::wstring_view tag = {}, std::wstring_view value = {})
    {
        const XmlNode page = Shown();
        // The entry goes into the Value element, while ControlData is what the page displays. It
        // is a node of the page, so page.Xml() below includes the change. With no tag given
        // nothing is found, and the other branch tells that intended case from a tag that the page
        // lacks.
        if (const XmlNode entry = page.FindByAttribute(L"//Value", L"tag", tag))
            entry.SetAttribute(L"value", value);
        else
            EXPECT_EQ(tag, L"") << "no value to enter";
        page.Select(L"//@clicked").SetValue(button);
        // Taken before the answer is sent, since the next page might arrive during that very call.
        const size_t shown = watch->pages.size();
        EXPECT_TRUE(dtm->answers.sendMethodPage(page.Xml()));
        EXPECT_TRUE(PumpUntil([&] { return watch->pages.size() > shown || watch->ended; }));
        return watch->ended ? XmlNode{} : Shown();
    }

    // Parses the stored text anew each time, so Answer can change its copy while the record stays
    // as it was received.
    XmlNode Shown() const { return watch->pages.empty() ? XmlNode{} : XmlNode::Parse(watch->pages.back()); }

    static std::wstring Heading(const XmlNode& page)
    {
        return page ? page.Select(L"//FdtCaptionControl").Attribute(L"label", L"") : L"(the end)";
    }

    const ComPtr<StandInDtm> dtm = MakeComObject<StandInDtm>();
    const ComPtr<PageWatch> watch = MakeComObject<PageWatch>();
};

TEST_P(CalibrationAnswers, ShowEachOffsetAsTheDeviceHoldsItAndRefuseOneOutOfRangeWithItsOwnReason)
{
    const CalibrationOrder& order = GetParam();
    // Each refused in turn on the same page, which shows each as it came.
    const std::wstring_view refused[] = {L"20.5", L"-0.5", L"abc", L"", L"1e3"};
    // What the device holds before the calibration. It is the measure on the second page too: the
    // first offset has been accepted by then, but the device must not store it before the
    // calibration is finished.
    const std::map<long, std::wstring> held{{302, L"0.5"}, {303, L"1.0"}};
    // Both bounds of the range, and different from each other, so that a mix-up of the two
    // parameters shows: with the closed position first, 302 ends at 20.0 and 303 at 0.0.
    const std::wstring entered[] = {L"20", L"0"};
    const std::wstring kept[] = {L"20.0", L"0.0"}; // as the device holds them
    Begin();
    XmlNode page = Answer(L"next", L"first", order.first);
    for (size_t offset = 0; offset < std::size(order.offsets); ++offset)
    {
        const std::wstring tag{order.offsets[offset].tag};
        const long parameterId = order.offsets[offset].parameterId;
        SCOPED_TRACE(testing::PrintToString(tag));
        ASSERT_EQ(Heading(page), StepHeading(offset));
        const XmlNode data = page.FindByAttribute(L"//ControlData", L"tag", tag);
        ASSERT_TRUE(data);
        EXPECT_EQ(data.Attribute(L"value", L""), held.at(parameterId));
        EXPECT_EQ(data.Attribute(L"unit", L""), L"%");
        const XmlNode range = data.Child(L"Validator");
        ASSERT_TRUE(range);
        EXPECT_EQ(range.Attribute(L"type", L"") + L" " + range.Attribute(L"min", L"") + L" " +
                      range.Attribute(L"max", L""),
                  L"numericRange_double 0 20");
        // The page carries the value twice, once to show and once to be sent back, and both have
        // to start from what the device holds.
        EXPECT_EQ(page.FindByAttribute(L"//Value", L"tag", tag).Attribute(L"value", L""), held.at(parameterId));

        for (const std::wstring_view value : refused)
        {
            SCOPED_TRACE(testing::PrintToString(std::wstring{value}));
            // A refusal brings the same page again, and the next answer fills in that page, so the
            // refused values follow each other without a new start.
            page = Answer(StepButton(offset), tag, value);
            ASSERT_EQ(Heading(page), StepHeading(offset));
            const XmlNode again = page.FindByAttribute(L"//ControlData", L"tag", tag);
            EXPECT_EQ(again.Attribute(L"value", L""), value);
            // For parameter 302 the message begins with "The device keeps 0.5 %": it names the
            // value held and not the one refused.
            EXPECT_EQ(again.Attribute(L"semanticError", L""),
                      L"The device keeps " + held.at(parameterId) + L" %: it takes a number from 0 to 20 %.");
            EXPECT_EQ(page.FindByAttribute(L"//Value", L"tag", tag).Attribute(L"value", L""), value);
            for (const auto& [id, kept] : held)
                EXPECT_EQ(ValueHeld(*dtm.Get(), id), kept) << id;
        }
        // The first time this gives the page of the next offset, the second time an empty node,
        // because the device then ends the calibration.
        page = Answer(StepButton(offset), tag, entered[offset]);
    }
    EXPECT_TRUE(watch->ended);
    EXPECT_EQ(ValueHeld(*dtm.Get(), order.offsets[0].parameterId), kept[0]);
    EXPECT_EQ(ValueHeld(*dtm.Get(), order.offsets[1].parameterId), kept[1]);

    // The next calibration starts from what the device holds now.
    Begin();
    page = Answer(L"next", L"first", order.first);
    EXPECT_EQ(
        page.FindByAttribute(L"//ControlData", L"tag", std::wstring{order.offsets[0].tag}).Attribute(L"value", L""),
        kept[0]);
    // Cancelling enters no value, so the tag stays empty. Begin has cleared "ended", so the check
    // below is about this calibration and not the one before.
    Answer(L"cancel");
    EXPECT_TRUE(watch->ended);
}

INSTANTIATE_TEST_SUITE_P(Orders, CalibrationAnswers, testing::ValuesIn(CalibrationOrders),
                         [](const auto& info) { return std::string{info.param.name}; });

} // namespace
} // namespace zelvan::test
