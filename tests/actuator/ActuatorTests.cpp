// The simulated actuator behind the real controls, as a person running them sees it.
#include "extract/Resources.h"
#include "framework/core/util/XmlNode.h"
#include "standins/actuator/Dpv0Device.h"
#include "standins/actuator/ExtractDevice.h"
#include "standins/actuator/OnlineDevice.h"
#include "tests/support/Desktop.h"
#include "tests/support/FramedControl.h"

#include <gmock/gmock.h>

namespace zelvan::test
{
namespace
{

using standins::StandInDtm;

struct Device
{
    const char* name;
    std::wstring_view server;
    long functionId;
    void (*simulate)(StandInDtm&);
};

void PrintTo(const Device& device, std::ostream* out)
{
    *out << device.name;
}

class SimulatedActuator : public FramedControl
{
public:
    explicit SimulatedActuator(const Device& device) : FramedControl{device.server}
    {
        device.simulate(*dtm.Get());
        Resize({640, 720});
    }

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
        std::vector<std::wstring> unknown;
        for (const standins::DtmCall& call : dtm->CallsOf("GetText"))
        {
            const std::wstring& key = call.arguments.at(0);
            if (!key.starts_with(L"UI_TEXT_") && !dtm->texts.contains(key))
                unknown.push_back(key);
        }
        return unknown;
    }

    void ExpectNoMissingText() const
    {
        EXPECT_THAT(UnknownKeys(), testing::IsEmpty());
        for (const std::wstring& text : TextsOnScreen())
        {
            EXPECT_FALSE(text.starts_with(L"##")) << testing::PrintToString(text);
            EXPECT_EQ(text.find(L'$'), std::wstring::npos) << testing::PrintToString(text);
        }
    }
};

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

TEST_P(SimulatedActuatorTest, ShowsATextForEveryKey)
{
    SimulatedActuator ui{GetParam()};
    ASSERT_TRUE(ui.Start(GetParam().functionId));
    ui.ExpectNoMissingText();
}

INSTANTIATE_TEST_SUITE_P(Devices, SimulatedActuatorTest, testing::ValuesIn(Devices()),
                         [](const auto& info) { return std::string{info.param.name}; });

std::wstring TemporaryFile(std::wstring_view name)
{
    wchar_t folder[MAX_PATH] = {};
    GetTempPathW(MAX_PATH, folder);
    std::wstring path = folder + std::wstring{name};
    DeleteFileW(path.c_str());
    return path;
}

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
    ASSERT_TRUE(PumpUntil([&] {
        positions.push_back(static_cast<int>(Send(progressBar, PBM_GETPOS)));
        return GetText(ui.Item(IDC_EXTRACT_STATUS)) == ui.dtm->texts.at(L"DLE_UPLOAD_STATUS_SUCEESS");
    }));
    EXPECT_TRUE(std::ranges::is_sorted(positions));
    EXPECT_THAT(positions, testing::Contains(testing::AllOf(testing::Gt(0), testing::Lt(254))));
    EXPECT_EQ(positions.back(), 254);
    EXPECT_THAT(FileContent(path), testing::HasSubstr("Partial stroke test passed"));
    ui.ExpectNoMissingText();

    // The path went to the file view page, which shows the file's listing.
    const HWND tree = FindWindows(ui.ControlWindow(), WC_TREEVIEWW).at(0);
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
    EXPECT_EQ(GetText(ui.Item(IDC_EXTRACT_STATUS)), ui.dtm->texts.at(L"DLE_UPLOAD_STATUS_CANCEL_IN_PROGRESS"));

    ASSERT_TRUE(PumpUntil(
        [&] { return GetText(ui.Item(IDC_EXTRACT_STATUS)) == ui.dtm->texts.at(L"DLE_UPLOAD_STATUS_CANCELLED"); }));
    EXPECT_TRUE(IsWindowEnabled(ui.Item(IDC_EXTRACT_UPLOAD)));
    EXPECT_FALSE(IsWindowEnabled(ui.Item(IDC_EXTRACT_CANCEL)));
    EXPECT_EQ(GetFileAttributesW(path.c_str()), INVALID_FILE_ATTRIBUTES);
}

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
    const XmlNode stored = XmlNode::Parse(ui.dtm->configuration);
    EXPECT_EQ(stored.FindByAttribute(L"//Slot", L"slotID", L"3").Attribute(L"selModuleID", L""), L"6");
}

} // namespace
} // namespace zelvan::test
