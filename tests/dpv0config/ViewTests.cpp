// What the configuration view shows.
#include "framework/core/util/XmlNode.h"
#include "tests/dpv0config/ConfigurationFixture.h"

namespace zelvan::test
{
namespace
{

using testing::ElementsAre;
using testing::IsEmpty;
using enum ConfigurationUI::Module;

// Positions in the result are those that CB_GETCURSEL reports, so a test can compare entries and
// selection by index.
std::vector<std::wstring> EntriesOf(HWND list)
{
    std::vector<std::wstring> entries;
    for (int index = 0; index < Send(list, CB_GETCOUNT); ++index)
    {
        // CB_GETLBTEXT takes no buffer size and writes the whole text with its terminating null,
        // so an entry has to stay below 100 characters. The longest that these tests add has 60.
        wchar_t text[100] = {};
        Send(list, CB_GETLBTEXT, index, text);
        entries.emplace_back(text);
    }
    return entries;
}

// Two arrangements are equal only with the same number of windows at the same places in the same
// order, so a window left over from a rebuild shows as a difference. Texts and enabled states play
// no part.
std::vector<RECT> Arrangement(HWND view)
{
    std::vector<RECT> bounds;
    for (const HWND window : FindWindows(view))
        bounds.push_back(Bounds(window));
    return bounds;
}

// Inside the box, and on the screen, where fields and lists have the window colour.
void ExpectShownIn(HWND box, HWND field)
{
    const RECT outer = Bounds(box);
    const RECT inner = Bounds(field);
    RECT common{};
    IntersectRect(&common, &outer, &inner);
    // The intersection equals the field only when the field lies wholly inside the box. Without an
    // overlap IntersectRect gives an empty rectangle, which fails too.
    EXPECT_EQ(common, inner);
    // The sample comes from the parent at a point 120 to the right and 10 below the field's
    // corner, so the field must be larger than that. A field covered by another window passes the
    // geometry above and fails here.
    EXPECT_EQ(PixelAt(GetParent(field), {inner.left + 120, inner.top + 10}), GetSysColor(COLOR_WINDOW));
}

TEST(DPV0ViewTest, ShowsTheSlotsInOrderAndTheParametersOfTheSelection)
{
    ConfigurationUI ui;
    for (const wchar_t* name : {L"DeviceName", L"DeviceCategory", L"Manufacturer"})
        ui.dtm->properties.emplace(name, Variant{std::wstring{L"The "} + name});
    ASSERT_TRUE(ui.Start());

    EXPECT_TRUE(ui.Find(L"The DeviceName") && ui.Find(L"The DeviceCategory") && ui.Find(L"The Manufacturer"));
    // at(0) throws without a tree view, so the tree must exist and be hidden.
    EXPECT_FALSE(IsWindowVisible(FindWindows(ui.ControlWindow(), WC_TREEVIEWW).at(0)));
    EXPECT_EQ(Bounds(ui.Find(L"Slot 1")), RectAt(20, 40, 160, 32));
    // Slot 3 is two rows below Slot 1, and 40 + 2 * 42 = 124, so the rows are 42 apart.
    EXPECT_EQ(Bounds(ui.Find(L"Slot 3")), RectAt(20, 124, 160, 32));
    EXPECT_EQ(Bounds(ui.Find(L"Dead band")), RectAt(20, 206, 160, 32));
    EXPECT_THAT(EntriesOf(ui.Lists().at(0)), ElementsAre(L"Position", L"Torque", L"Status"));
    for (int row = 0; row < 3; ++row)
    {
        // Each row starts with a different module, row 0 with entry 0 up to row 2 with entry 2, so
        // mixed-up slots would be noticed.
        EXPECT_EQ(Send(ui.Lists().at(row), CB_GETCURSEL), row);
        ExpectShownIn(ui.Find(L"Modules"), ui.Lists().at(row));
    }
    EXPECT_EQ(GetText(ui.Field()), L"50");
    ExpectShownIn(ui.Find(L"Parameters"), ui.Field());
    EXPECT_EQ(ui.EnabledStates(), "111 10");

    SetFocus(ui.Lists().at(0));
    for (const HWND next : {ui.Lists().at(1), ui.Lists().at(2), ui.Field(), ui.Ok()})
    {
        PressKey(VK_TAB);
        EXPECT_EQ(GetFocus(), next);
    }
}

TEST(DPV0ViewTest, APropertyThatCannotBeReadIsShownEmptyAndTheRestComesUp)
{
    const VARIANT null{.vt = VT_NULL};
    const struct
    {
        const wchar_t* name;
        // Else the DTM answers a value that is no text.
        bool fails;
    } cases[] = {{L"DeviceName", true},      {L"DeviceCategory", false}, {L"Manufacturer", true},
                 {L"CompanyLogoPath", true}, {L"DeviceImagePath", true}, {L"DeviceImagePath", false}};
    const std::wstring shown[] = {L"DeviceName", L"DeviceCategory", L"Manufacturer"};
    for (const auto& [unreadable, fails] : cases)
    {
        SCOPED_TRACE(testing::PrintToString(unreadable) + (fails ? " fails" : " is null"));
        ConfigurationUI ui;
        ui.dtm->answers.getProperty = [&](const std::wstring& name) {
            if (name == unreadable && fails)
                throw ComError{E_FAIL};
            return name == unreadable ? Variant{null} : Variant{L"The " + name};
        };
        ASSERT_TRUE(ui.Start());

        EXPECT_EQ(ui.Lists().size(), 3u);
        EXPECT_EQ(GetText(ui.Field()), L"50");
        EXPECT_TRUE(ui.Ok() && ui.Cancel() && ui.Apply());
        // For DeviceName only its own text may be missing. The two image paths are not in this
        // list, so with them all three texts must appear.
        for (const std::wstring& name : shown)
            EXPECT_EQ(ui.Find(L"The " + name) != nullptr, name != unreadable) << testing::PrintToString(name);
    }
}

TEST(DPV0ViewTest, TheFirstOfEachIdCountsAndASlotWithoutSelectionGoesBackAsMinusOne)
{
    const std::wstring longName(60, L'W');
    const auto configuration = [&](const std::wstring& selected) {
        return L"<C><ModuleList><Module moduleName='First' moduleID='1'/><Module moduleName='Second' moduleID='1'/>"
               L"<Module moduleName='Negative' moduleID='-4'/><Module moduleName='" +
               longName + L"' moduleID='0'/></ModuleList><SlotList><Slot slotName='A' slotID='5' selModuleID='" +
               selected +
               L"'><PossibleModule moduleID='1'/><PossibleModule moduleID='9'/><PossibleModule moduleID='-4'/>"
               L"<PossibleModule moduleID='0'/><PossibleModule moduleID='1'/></Slot>"
               L"<Slot slotName='B' slotID='5' selModuleID='1'/></SlotList></C>";
    };
    ConfigurationUI ui;
    ui.dtm->configuration = configuration(L"9");
    ui.dtm->answers.getUserParameters = [](const std::wstring&) { return L"<GenericView/>"; };
    ASSERT_TRUE(ui.Start());

    // Both slots have the id 5, and only the first gets a list. The layout above is empty, so no
    // parameter adds another.
    ASSERT_EQ(ui.Lists().size(), 1u);
    const HWND list = ui.Lists()[0];
    EXPECT_TRUE(ui.Find(L"A"));
    // Of the possible modules 1, 9, -4, 0 and 1, the 9 names no module and the -4 is left out
    // although a module has it. 1 gives First and not Second, 0 gives the long name, and the
    // repeated 1 gives First again.
    EXPECT_THAT(EntriesOf(list), ElementsAre(L"First", longName, L"First"));
    EXPECT_EQ(Send(list, CB_GETCURSEL), CB_ERR);
    EXPECT_GT(Width(Bounds(list)), MeasureText(list, longName, DefaultGuiFont()).cx);

    Click(ui.Ok());
    // Parsing both sides removes differences of notation. Only selModuleID of slot A goes from 9
    // to -1; the duplicates and slot B must come back as they were.
    EXPECT_EQ(XmlNode::Parse(ui.dtm->configuration).Xml(), XmlNode::Parse(configuration(L"-1")).Xml());
}

TEST(DPV0ViewTest, ABrokenConfigurationShowsNothingAndIsNeverSentBack)
{
    for (const std::wstring& broken : {ConfigurationUI::Configuration(1, 2, 3, L"isProtected='maybe'"),
                                       std::wstring{L"<ModuleList><Module/></ModuleList>"}, std::wstring{L"no XML"}})
    {
        SCOPED_TRACE(testing::PrintToString(broken));
        ConfigurationUI ui;
        ui.dtm->configuration = broken;
        ASSERT_TRUE(ui.Start());
        EXPECT_EQ(FindWindows(ui.View()).size(), 2u);
        EXPECT_FALSE(ui.Find(L"Parameters"));

        Click(ui.Ok());
        // The log is limited to these four operations, so CloseUI alone means that no parameters
        // were requested and nothing was written.
        EXPECT_THAT(ui.dtm->Log({"GetUserParameters", "SetConfiguration", "SendCommand", "CloseUI"}),
                    ElementsAre(L"CloseUI(invoke-1)"));
    }
}

TEST(DPV0ViewTest, AChangeOfModuleRebuildsTheParametersAndLeavesNoWindowOver)
{
    ConfigurationUI ui;
    ASSERT_TRUE(ui.Start());
    const HWND icon = ui.IconOf(ui.Lists()[0]);
    // The handle itself is kept, because going back to the saved module must bring back the same
    // icon.
    const LRESULT savedIcon = Send(icon, STM_GETICON);
    const std::vector<RECT> atFirst = Arrangement(ui.View());

    ui.Choose(0, Status);
    EXPECT_FALSE(ui.Find(L"Dead band"));
    EXPECT_EQ(GetText(ui.Field()), L"7");
    ExpectShownIn(ui.Find(L"Parameters"), ui.Field());
    // The slots own lists 0 to 2, so list 3 belongs to the parameters of Status.
    ExpectShownIn(ui.Find(L"Parameters"), ui.Lists().at(3));
    EXPECT_NE(Send(icon, STM_GETICON), savedIcon);
    EXPECT_EQ(TooltipOf(icon), L"This value is modified!");
    EXPECT_EQ(ui.EnabledStates(), "111 11");

    ui.Choose(0, Torque);
    EXPECT_FALSE(ui.Find(L"Parameters"));

    for (int change = 0; change < 10; ++change)
        ui.Choose(0, change % 2 == 0 ? Status : Position);
    // The last change has the odd number 9 and chooses Position, the module of the start. Windows
    // left by any of the ten rebuilds would make the arrangement longer.
    EXPECT_EQ(Arrangement(ui.View()), atFirst);
    EXPECT_EQ(Send(icon, STM_GETICON), savedIcon);
    EXPECT_EQ(ui.EnabledStates(), "111 10");
    EXPECT_THAT(ui.dtm->Log({"SetConfiguration", "SetParameterValue"}), IsEmpty());

    // Another choice from inside the DTM's call wins over the one that it interrupts.
    ui.dtm->Once("GetUserParameters", [&] { ui.Choose(1, Status); });
    // The inner choice finishes while the outer one still waits for its parameters. If the outer
    // rebuild then went on with its own answer, the parameters would be there twice or in the
    // wrong place.
    ui.Choose(2, Position);
    EXPECT_EQ(Arrangement(ui.View()), atFirst);

    // Fields without their values would invite wrong entries.
    ui.dtm->Fail("GetViewValues");
    ui.Choose(0, Status);
    EXPECT_THAT(FindWindows(ui.View(), WC_EDITW), IsEmpty());
    EXPECT_FALSE(ui.Find(L"Parameters"));
}

TEST(DPV0ViewTest, ARebuildThatFailsAfterANewerChoiceLeavesThatChoicesParameters)
{
    // Either call of the rebuild may be the one inside which the user chooses again.
    const standins::DtmOperation operations[] = {"GetUserParameters", "GetViewValues"};
    for (const standins::DtmOperation& operation : operations)
    {
        SCOPED_TRACE(testing::PrintToString(operation.Name()));
        ConfigurationUI ui;
        ASSERT_TRUE(ui.Start());
        // The inner choice has built the parameters of Status before the exception leaves the
        // outer call. Error handling that cleared the view regardless would remove them. The
        // action runs once, or the inner choice would start it again.
        ui.dtm->Once(operation, [&] {
            ui.Choose(0, Status);
            throw ComError{E_FAIL};
        });
        ui.Choose(0, Torque);

        EXPECT_EQ(Send(ui.Lists().at(0), CB_GETCURSEL), Status);
        ASSERT_EQ(ui.Lists().size(), 4u);
        EXPECT_EQ(GetText(ui.Field()), L"7");
        ExpectShownIn(ui.Find(L"Parameters"), ui.Field());
        EXPECT_EQ(ui.EnabledStates(), "111 11");
    }
}

TEST(DPV0ViewTest, TheParametersDocumentDecidesOnTooltipsOfTheStateIcons)
{
    for (const bool enabled : {false, true})
    {
        SCOPED_TRACE(enabled);
        ConfigurationUI ui;
        ui.dtm->answers.getUserParameters = [&](const std::wstring&) {
            return std::wstring{L"<UILayoutDescription><ApplicationArea enableIconTooltip='"} +
                   (enabled ? L"1" : L"0") +
                   L"'><GenericView><FdtTextControl tag='11' label='Dead band'/></GenericView></ApplicationArea>"
                   L"</UILayoutDescription>";
        };
        ui.dtm->answers.getViewValues = [](const std::wstring&) {
            return L"<Values><ControlData tag='11' value='50' modified='1'/></Values>";
        };
        ASSERT_TRUE(ui.Start());
        EXPECT_EQ(TooltipOf(ui.IconOf(ui.Field())), enabled ? L"This value is modified!" : L"");
    }
}

TEST(DPV0ViewTest, TheArrangementDoesNotDependOnScrolling)
{
    ConfigurationUI ui;
    ui.Resize({300, 280});
    ASSERT_TRUE(ui.Start());
    const HWND view = ui.View();
    // One command serves both directions because SB_LINEDOWN equals SB_LINERIGHT and SB_TOP equals
    // SB_LEFT.
    const auto scroll = [&](int command) {
        Send(view, WM_VSCROLL, command);
        Send(view, WM_HSCROLL, command);
    };
    ui.Choose(0, Status);
    const std::vector<RECT> unscrolled = Arrangement(view);

    ui.Choose(0, Position);
    scroll(SB_LINEDOWN);
    const RECT row = Bounds(ui.Lists()[0]);
    // One line moves the content by 16 both ways, from (20, 40) to (4, 24).
    ASSERT_EQ(Bounds(ui.Find(L"Slot 1")), RectAt(4, 24, 160, 32));
    ui.Choose(0, Status);
    EXPECT_EQ(Bounds(ui.Lists()[0]), row);
    scroll(SB_TOP);
    // The windows of Status were created while scrolled. They match the unscrolled arrangement
    // only if the rebuild took the scroll offset into account.
    EXPECT_EQ(Arrangement(view), unscrolled);
}

TEST(DPV0ViewTest, ALanguageChangeRenewsTheTextsAndKeepsWhatIsDisabled)
{
    ConfigurationUI ui;
    ASSERT_TRUE(ui.Start());
    ui.dtm->Notify(NOTIFY_WRITE_ACCESS, L"0");
    for (auto& [key, text] : ui.dtm->texts)
        text += L" (de)";
    // emplace leaves an existing key alone, so this relies on DeviceCategory not being set before.
    ui.dtm->properties.emplace(L"DeviceCategory", Variant{L"Stellantrieb"});

    ui.NotifyInfo(L"languageChanged='0'");
    // The DTM already answers with the new texts, yet the old ones must stay until a notification
    // says that the language did change.
    EXPECT_TRUE(ui.Ok() && ui.Find(L"Modules"));

    ui.NotifyInfo(L"languageChanged='1'");
    for (const wchar_t* text :
         {L"OK (de)", L"Cancel (de)", L"Apply (de)", L"Modules (de)", L"Parameters (de)", L"Stellantrieb"})
        EXPECT_TRUE(ui.Find(text)) << testing::PrintToString(text);
    EXPECT_FALSE(ui.Ok());
    // IsWindowEnabled is also false for a null handle, so this check counts only because the loop
    // above has found both buttons.
    EXPECT_FALSE(IsWindowEnabled(ui.Find(L"OK (de)")) || IsWindowEnabled(ui.Find(L"Apply (de)")));
}

} // namespace
} // namespace zelvan::test
