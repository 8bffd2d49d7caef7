#include "tests/abuse/Runs.h"

#include "framework/core/events/ActionEvent.h"
#include "tests/dpv0config/ConfigurationFixture.h"
#include "tests/extract/ExtractUI.h"
#include "tests/support/HostedUI.h"

namespace zelvan::test
{
namespace
{

// Runs a step while the control is open; a step that finds no window to act on ends there.
template <class Step>
void Try(FramedControl& ui, Step step)
{
    if (!ui.ControlWindow())
        return;
    try
    {
        // A lookup with at(0) throws std::out_of_range when no such window is shown, and the catch
        // turns that into a skipped step.
        step();
    }
    catch (const std::exception&)
    {
    }
    PumpMessages();
}

void Notify(standins::StandInDtm& dtm, long id, std::wstring_view text = {})
{
    dtm.Notify(id, text);
    PumpMessages();
}

class Extract final : public TypicalRun
{
public:
    FramedControl& Ui() override { return ui; }

    void Play() override
    {
        ui.Start(UploadFunction);
        Try(ui, [&] { Click(ui.Item(IDC_EXTRACT_RESET)); });
        Notify(*ui.dtm.Get(), NOTIFY_RESET_SUCCEEDED);
        Try(ui, [&] { ui.Upload(); });
        Notify(*ui.dtm.Get(), NOTIFY_UPLOAD_PROGRESS, L"127");
        Notify(*ui.dtm.Get(), NOTIFY_UPLOAD_SUCCEEDED, ExtractUI::Path);
        Try(ui, [&] {
            const HWND tree = FindWindows(ui.ControlWindow(), WC_TREEVIEWW).at(0);
            // End goes to the last entry of the tree and Home back to the first, so the session
            // visits both.
            Send(tree, WM_KEYDOWN, VK_END);
            Send(tree, WM_KEYDOWN, VK_HOME);
        });
    }

    ExtractUI ui;
};

// Starts with the identity and consistency checks, then has two pages: the field 1 and the buttons "Calibrate" and
// "Quit" on the first, the field 2 on the second.
class Online final : public TypicalRun
{
public:
    Online()
    {
        const auto field = [](const std::wstring& tag) {
            return L"<FdtTextControl tag='" + tag + L"' label='Field " + tag + L"'/>";
        };
        const auto button = [](const std::wstring& label, int actionId) {
            return L"<FdtButtonControl tag='" + label + L"' label='" + label + L"' actionId='" +
                   std::to_wstring(actionId) + L"'/>";
        };
        // Has to be in place before Play starts the control. The tags 1 and 2 tie the fields to
        // their values below.
        ui.dtm->layout =
            LayoutXml(EntryXml(1, L"First") + EntryXml(2, L"Second"),
                      ViewXml(1, field(L"1") + button(L"Calibrate", 1000) + button(L"Quit", ACTION_CLOSE)) +
                          ViewXml(2, field(L"2")));
        ui.dtm->values = L"<Values><ControlData tag='1' value='5'/><ControlData tag='2' value='6'/></Values>";
    }

    FramedControl& Ui() override { return ui; }

    void Play() override
    {
        standins::StandInDtm& dtm = *ui.dtm.Get();
        ui.Start();
        Notify(dtm, NOTIFY_IDENTITY_CHECK_START);
        Notify(dtm, NOTIFY_IDENTITY_CHECK_END);
        Notify(dtm, NOTIFY_CONSISTENCY_START);
        Notify(dtm, NOTIFY_CONSISTENCY_PROGRESS, L"50");
        Notify(dtm, NOTIFY_CONSISTENCY_END, L"success");
        // Index 0 is the first edit field in sight, so which field is meant depends on the page
        // selected before.
        Try(ui, [&] { Enter(ShownOfClass(ui, WC_EDITW).at(0), L"40"); });
        Try(ui, [&] { SelectPage(2); });
        Try(ui, [&] { Enter(ShownOfClass(ui, WC_EDITW).at(0), L"41"); });
        Try(ui, [&] { SelectPage(1); });
        Try(ui, [&] { Click(Shown(ui, L"Calibrate")); });
        Notify(dtm, NOTIFY_METHOD_PAGE, MethodPage());
        Try(ui, [&] { Enter(ShownOfClass(ui, WC_EDITW).at(0), L"3"); });
        Try(ui, [&] { Click(Shown(ui, L"Next")); });
        Notify(dtm, NOTIFY_METHOD_END);
        Notify(dtm, NOTIFY_VIEW_DATA_CHANGED);
    }

    static std::wstring MethodPage()
    {
        // The empty first argument leaves out navigation entries. The attribute "clicked" and the
        // Value element are the places for the answer: the button pressed and the value entered.
        return L"<Page clicked=''>" +
               LayoutXml(L"", ViewXml(1, L"<FdtTextControl tag='m' label='Step'/>"
                                         L"<FdtButtonControl tag='Next' label='Next' actionId='1000'/>")) +
               L"<ControlData tag='m' value='0'/><Value tag='m' value='0'/></Page>";
    }

    void SelectPage(int number)
    {
        // Belongs inside Try, since at(0) throws when no tree is visible. Pages count from 1: the
        // root is page 1, and page 2 is one step further down.
        const HWND tree = ShownOfClass(ui, WC_TREEVIEWW).at(0);
        HTREEITEM item = TreeView_GetRoot(tree);
        while (--number > 0)
            item = TreeView_GetNextVisible(tree, item);
        TreeView_SelectItem(tree, item);
    }

    FramedControl ui{OnlineServer};
};

class DPV0Config final : public TypicalRun
{
public:
    FramedControl& Ui() override { return ui; }

    void Play() override
    {
        ui.Start();
        // Without its group box, the view of the rows is not there.
        const auto step = [&](auto action) { Try(ui, [&] { ui.Find(L"Modules") ? action() : void(); }); };
        // The group box is looked up anew before each action, so the steps that follow its loss
        // are skipped one by one.
        step([&] { ui.Choose(0, ConfigurationUI::Status); });
        step([&] { ui.Enter(L"9"); });
        step([&] { Click(ui.Apply()); });
        step([&] { ui.Choose(1, ConfigurationUI::Position); });
        step([&] { ui.Enter(L"60"); });
        step([&] { Click(ui.Ok()); });
    }

    ConfigurationUI ui;
};

} // namespace

std::unique_ptr<TypicalRun> ExtractRun()
{
    return std::make_unique<Extract>();
}

std::unique_ptr<TypicalRun> OnlineRun()
{
    return std::make_unique<Online>();
}

std::unique_ptr<TypicalRun> DPV0ConfigRun()
{
    return std::make_unique<DPV0Config>();
}

HWND Shown(FramedControl& ui, std::wstring_view text)
{
    return ui.ControlWindow() ? FindText(ui.ControlWindow(), text) : nullptr;
}

std::vector<HWND> ShownOfClass(FramedControl& ui, std::wstring_view className)
{
    if (!ui.ControlWindow())
        return {};
    auto windows = FindWindows(ui.ControlWindow(), className);
    // IsWindowVisible is also false for a child of a hidden window, so fields on pages that are
    // not open drop out as well.
    std::erase_if(windows, [](HWND window) { return !IsWindowVisible(window); });
    return windows;
}

void Enter(HWND field, std::wstring_view text)
{
    if (!field)
        return;
    ReplaceText(field, text);
    PressKey(VK_RETURN);
}

} // namespace zelvan::test
