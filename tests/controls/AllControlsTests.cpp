// What the controls have in common, checked for each of them. The item for a hosted dialog has no windows of its own,
// and so shares none of this.
#include "framework/controls/FdtBarControl.h"
#include "framework/controls/FdtControlFactory.h"
#include "framework/controls/FdtIPAddressControl.h"
#include "framework/controls/FdtOptionControl.h"
#include "framework/core/services/SharedIcons.h"
#include "framework/core/views/ApplicationViewBase.h"
#include "tests/controls/InputFixture.h"
#include "tests/support/GdiObjects.h"
#include "tests/support/Servers.h"

#include <ranges>

namespace zelvan::test
{
namespace
{

// What a kind of control takes from its data.
enum Trait
{
    // Not available, and an error.
    States = 1,
    Refreshing = 2,
    Modified = 4,
    Visible = 8,
    AllStates = States | Refreshing | Modified,
};

struct Kind
{
    std::wstring name;
    SIZE size;
    int traits = 0;
    // Those that the layout element and all data need for a valid, visible control.
    std::wstring attributes;
    std::wstring children;
    std::wstring errorAttribute = L"semanticError";
};

const std::wstring Choices = L"<Choice tag='1' caption='Open'/><Choice tag='2' caption='Closed'/>";
// Without labels, whose width depends on the fonts.
const std::wstring Bits = L"<BitEnumerator value='1'/><BitEnumerator value='2'/>";

const Kind Kinds[] = {
    {L"FdtStaticControl", {400, 20}},
    {L"FdtCaptionControl", {400, 20}},
    {L"FdtStaticTextControl", {400, 24}},
    {L"FdtTextControl", {386, 32}, AllStates | Visible, L"value='Valve 1'"},
    {L"FdtPackedAsciiControl", {386, 32}, AllStates | Visible, L"value='V1'"},
    {L"FdtNumericControl", {386, 32}, AllStates | Visible, L"value='40'"},
    {L"FdtComboBoxControl", {416, 32}, AllStates | Visible, L"value='1'", Choices},
    {L"FdtCustomComboBoxControl", {416, 32}, AllStates | Visible, L"value='1'", Choices},
    {L"FdtDatePickerControl", {336, 32}, States | Modified},
    {L"FdtIPAddressControl", {336, 32}, AllStates | Visible, L"value='10.0.0.1'"},
    {L"FdtBitEnumeratedControl", {211, 42}, AllStates, L"value='1'", Bits, L"inconsistentFlag"},
    {L"FdtOptionControl", {335, 50}, States | Modified},
    {L"FdtButtonControl", {180, 24}},
    {L"FdtLabelButtonControl", {336, 32}, 0, L"buttonText='Start'"},
    {L"FdtImageControl", {40, 30}, 0, L"resourceId='7' width='40' height='30'"},
    {L"FdtLEDControl", {211, 45}, States | Refreshing, L"value='1'", Bits, L"inconsistentFlag"},
    {L"FdtFloatBarControl", {346, 90}, States | Refreshing | Visible, L"min='0' max='200' value='50'"},
    {L"FdtBarControl", {150, 150}, 0, L"value='50'"},
};

XmlNode Element(const Kind& kind, const std::wstring& name, const std::wstring& attributes)
{
    const std::wstring xml =
        L"<" + name + L" " + kind.attributes + L" " + attributes + L">" + kind.children + L"</" + name + L">";
    return XmlNode::Parse(xml).Child(name);
}

// No layout element makes these.
bool IsUnlisted(const Kind& kind)
{
    return kind.name == L"FdtBarControl" || kind.name == L"FdtIPAddressControl" || kind.name == L"FdtOptionControl";
}

std::unique_ptr<IFdtControl> MakeUnlisted(const Kind& kind, const ControlSite& site)
{
    const ControlId id = CFdtControlFactory::GetInstance().NextControlId();
    std::unique_ptr<IFdtControl> control;
    if (kind.name == L"FdtBarControl")
        control = std::make_unique<CFdtBarControl>(id, site);
    else if (kind.name == L"FdtIPAddressControl")
        control = std::make_unique<CFdtIPAddressControl>(id, site);
    else
    {
        auto option = std::make_unique<CFdtOptionControl>(id, site);
        option->SetChoices(CFdtControlFactory::ReadChoices(Element({.children = Choices}, L"Choices", L"")));
        control = std::move(option);
    }
    control->Create();
    return control;
}

class AllControls : public InputFixture
{
protected:
    AllControls()
    {
        RegisterServer(LedServer);
        ui.ShowControls(L"");
    }

    std::unique_ptr<IFdtControl> Make(const Kind& kind, const std::wstring& attributes = {})
    {
        const ControlSite site{ui.View(), &ui.controller, true};
        CFdtControlFactory& factory = CFdtControlFactory::GetInstance();
        if (auto made = factory.CreateControl(Element(kind, kind.name, attributes), site, &ui.control->customControls))
            return made;

        return MakeUnlisted(kind, site);
    }

    // The check gets each control in turn, alone in the view.
    void ForEachKind(const std::function<void(const Kind&, CFdtControlBase&)>& check)
    {
        for (const Kind& kind : Kinds)
        {
            SCOPED_TRACE(testing::PrintToString(kind.name));
            const auto control = Make(kind);
            check(kind, dynamic_cast<CFdtControlBase&>(*control));
        }
    }

    static void Feed(IFdtControl& control, const Kind& kind, const std::wstring& attributes = {})
    {
        control.Update(Element(kind, L"ControlData", attributes));
    }

    // The children of the view, without their own children.
    std::vector<HWND> Parts() const
    {
        std::vector<HWND> parts = FindWindows(ui.ViewWindow());
        std::erase_if(parts, [this](HWND part) { return GetParent(part) != ui.ViewWindow(); });
        return parts;
    }

    HWND StateIcon() const
    {
        for (const HWND window : FindWindows(ui.ViewWindow(), WC_STATICW))
        {
            if ((GetWindowLongW(window, GWL_STYLE) & SS_TYPEMASK) == SS_ICON)
                return window;
        }
        return nullptr;
    }
};

TEST_F(AllControls, HaveTheirNameAndSizeAndMoveAsOne)
{
    ForEachKind([this](const Kind& kind, CFdtControlBase& control) {
        EXPECT_EQ(control.GetTypeName(), kind.name);
        EXPECT_EQ(control.GetPosition(), (POINT{0, 0}));
        std::vector<RECT> expected;
        for (const HWND part : Parts())
            OffsetRect(&expected.emplace_back(Bounds(part)), 30, 70);

        control.MoveTo(5, 5);
        control.MoveTo(30, 70);
        EXPECT_EQ(control.GetPosition(), (POINT{30, 70}));
        EXPECT_EQ(control.GetSize(), kind.size);
        std::vector<RECT> moved;
        for (const HWND part : Parts())
        {
            RECT shared;
            const RECT bounds = Bounds(part);
            for (const RECT& other : moved)
                EXPECT_FALSE(IntersectRect(&shared, &bounds, &other)) << testing::PrintToString(shared);
            moved.push_back(bounds);
        }
        EXPECT_EQ(moved, expected);
    });
}

TEST_F(AllControls, HideAsAWholeOrNotAtAll)
{
    ForEachKind([this](const Kind& kind, CFdtControlBase& control) {
        const auto shown = [this] { return std::ranges::count_if(Parts(), IsWindowVisible); };
        Feed(control, kind, L"visible='0'");
        EXPECT_EQ(shown(), kind.traits & Visible ? 0 : std::ssize(Parts()));
        Feed(control, kind);
        EXPECT_EQ(shown(), std::ssize(Parts()));
    });
}

TEST_F(AllControls, ShowTheFirstOfTheirStatesThatApplies)
{
    ui.dtm->texts = {{L"UI_TEXT_28", L"Gone"}, {L"UI_TEXT_29", L"Reading"}, {L"UI_TEXT_30", L"Changed"}};
    ForEachKind([this](const Kind& kind, CFdtControlBase& control) {
        // From the lowest rank up; each step adds its attribute to those before.
        const struct
        {
            std::wstring attribute;
            Trait trait;
            ControlState state;
            int icon;
            std::wstring tooltip;
        } steps[] = {{L"", States, ControlStateNormal, ICON_NORMAL, L""},
                     {L"modified='1'", Modified, ControlStateModified, ICON_MODIFIED, L"Changed"},
                     {kind.errorAttribute + L"='Wrong'", States, ControlStateError, ICON_ERROR, L"Wrong"},
                     {L"refreshing='1'", Refreshing, ControlStateRefreshing, ICON_REFRESHING, L"Reading"},
                     {L"available='0'", States, ControlStateNotAvailable, ICON_NOT_AVAILABLE, L"Gone"}};
        const auto expectShown = [&](const auto& step) {
            EXPECT_EQ(control.GetState(), step.state);
            if (kind.traits & States)
            {
                EXPECT_EQ(reinterpret_cast<HICON>(Send(StateIcon(), STM_GETICON)), CSharedIcons::GetIcon(step.icon));
                EXPECT_EQ(TooltipOf(StateIcon()), step.tooltip);
            }
        };

        std::wstring attributes;
        const auto* expected = steps;
        for (const auto& step : steps)
        {
            Feed(control, kind, attributes += L" " + step.attribute);
            if (kind.traits & step.trait)
                expected = &step;
            expectShown(*expected);
        }
        Feed(control, kind, L"modified='true' refreshing='true' available='false'");
        expectShown(steps[0]);
    });
    EXPECT_THAT(ui.model.edits, IsEmpty());
}

// A cyclic refresh brings the same data again and again: the view must not flicker.
TEST_F(AllControls, SameDataAgainRepaintsNothing)
{
    ForEachKind([this](const Kind& kind, CFdtControlBase& control) {
        for (const std::wstring attributes : {L"", L"modified='1' tooltip='Set by the DTM' unit='Nm' label='Torque'"})
        {
            Feed(control, kind, attributes);
            PumpMessages();
            Feed(control, kind, attributes);
            std::vector<HWND> repainted;
            for (const HWND window : FindWindows(ui.ViewWindow()))
            {
                if (GetUpdateRect(window, nullptr, FALSE))
                    repainted.push_back(window);
            }
            EXPECT_THAT(repainted, IsEmpty()) << testing::PrintToString(attributes);
        }
    });
}

TEST_F(AllControls, KeepTheirWindowsWhenRefreshedAndLeaveNothingBehind)
{
    const auto liveOnce = [this] {
        ForEachKind([this](const Kind& kind, CFdtControlBase& control) {
            Feed(control, kind);
            const std::vector<HWND> windows = FindWindows(ui.ViewWindow());
            Feed(control, kind);
            PumpMessages();
            EXPECT_EQ(FindWindows(ui.ViewWindow()), windows);

            control.Destroy();
            EXPECT_THAT(Parts(), IsEmpty());
            EXPECT_EQ(control.GetSize(), (SIZE{0, 0}));
            EXPECT_EQ(control.GetPosition(), (POINT{0, 0}));
        });
    };
    // The system keeps some objects from their first use on.
    liveOnce();
    // Wine's own address window loses one each time.
    const int beforeAddress = CountGdiObjects();
    DestroyWindow(CreateChild({.parent = ui.ViewWindow(), .className = WC_IPADDRESSW}));
    const int objects = CountGdiObjects();
    const int lostBySystem = objects - beforeAddress;

    liveOnce();
    EXPECT_EQ(CountGdiObjects(), objects + lostBySystem);
}

// A control that goes off while the user is on it hands the keyboard to the tree, or where that is hidden to the first
// edit field of the view, and not on to the next window in the Tab order: a button there would take the user's next
// Space, and a radio button would even select itself.
TEST_F(AllControls, GoingOffWithTheFocusHandTheKeyboardToTheTreeOrTheActionAreaNotToTheWindowsBeside)
{
    std::vector<std::wstring> checked;
    ForEachKind([&](const Kind& kind, CFdtControlBase& control) {
        Feed(control, kind);
        const std::vector<HWND> windows = FindWindows(ui.ViewWindow());
        const auto field = std::ranges::find_if(windows, [](HWND window) {
            return HasStyle(window, WS_TABSTOP) && IsWindowVisible(window) && IsWindowEnabled(window);
        });
        if (field == windows.end())
            return;
        // In the Tab order after the control.
        const UniqueWindow button{CreateInView(WC_BUTTONW, BS_PUSHBUTTON | WS_TABSTOP, RectAt(0, 300, 80, 20))};
        const UniqueWindow edit{CreateInView(WC_EDITW, WS_TABSTOP, RectAt(100, 300, 80, 20))};
        for (const bool treeShown : {true, false})
        {
            ui.controller.HideNavigation(!treeShown);
            Feed(control, kind);
            if (Send(*field, WM_GETDLGCODE) & DLGC_RADIOBUTTON)
                Send(*field, BM_SETCHECK, BST_CHECKED);
            SetFocus(*field);
            Feed(control, kind, L"enabled='0'");
            if (IsWindowEnabled(*field))
                return;
            // Not to the field after it either, where the user has not been: the next key would type into it.
            EXPECT_EQ(GetFocus(), treeShown ? ui.Tree() : ui.ActionArea().Hwnd()) << (treeShown ? "tree" : "no tree");
        }
        checked.push_back(kind.name);
        ui.controller.HideNavigation(false);
    });
    // The others have no window that takes the focus, or become read-only.
    EXPECT_THAT(checked, ElementsAre(L"FdtComboBoxControl", L"FdtDatePickerControl", L"FdtIPAddressControl",
                                     L"FdtBitEnumeratedControl", L"FdtOptionControl", L"FdtButtonControl",
                                     L"FdtLabelButtonControl", L"FdtBarControl"));
    EXPECT_THAT(ui.model.edits, IsEmpty());
}

// Data that one control cannot take must not keep the controls after it at old values on every refresh.
TEST(EveryControl, TakesItsDataWhateverTheOneBeforeItCannotTake)
{
    HostedUI ui;
    const struct
    {
        std::wstring element;
        std::wstring children;
        std::wstring data;
    } cases[] = {
        {L"FdtDatePickerControl", L"", L"value='2024-03-07' enabled='yes'"},
        {L"FdtLabelButtonControl", L"", L"enabled='yes'"},
        {L"FdtNumericControl", L"", L"value='4' min='low'"},
        {L"FdtBitEnumeratedControl", Bits, L"value='1' enabled='yes'"},
        {L"FdtComboBoxControl", Choices, L"value='1' enabled='yes'"},
        {L"FdtCustomComboBoxControl", Choices, L"value='1' visible='maybe'"},
    };
    for (const auto& [element, children, data] : cases)
    {
        SCOPED_TRACE(testing::PrintToString(element));
        ui.ShowControls(L"<" + element + L" tag='bad'>" + children + L"</" + element +
                        L"><FdtTextControl tag='next'/>");
        for (const std::wstring value : {L"1", L"2"})
        {
            EXPECT_NO_THROW(
                ui.Apply(L"<ControlData tag='bad' " + data + L"/><ControlData tag='next' value='" + value + L"'/>"));
            EXPECT_EQ(GetText(ui.Control<Window>(L"next").Hwnd()), value);
        }
    }
}

// As a layout manager sees them: each window lies inside the box of its own control, and no two boxes overlap.
TEST(EveryControl, StandsInOneViewWithoutOverlappingAnother)
{
    RegisterServer(LedServer);
    HostedUI ui{{.size = {1250, 1000}}};
    std::wstring layout;
    std::wstring data;
    for (const Kind& kind : Kinds)
    {
        // A static control takes its label as its tag.
        const std::wstring attributes = kind.attributes + L" tag='" + kind.name + L"' label='" + kind.name + L"'";
        layout += L"<" + kind.name + L" " + attributes + L">" + kind.children + L"</" + kind.name + L">";
        data += L"<ControlData " + attributes + L">" + kind.children + L"</ControlData>";
    }
    ui.ShowControls(layout);

    // Those that no layout element makes go into the view as a deliverable would put them there: while it is hidden,
    // since their windows start out one over the other.
    auto& view = dynamic_cast<CApplicationViewBase&>(ui.View());
    SetShown(view.Hwnd(), false);
    for (const Kind& kind : Kinds | std::views::filter(IsUnlisted))
    {
        auto control = MakeUnlisted(kind, {ui.View(), &ui.controller, true});
        control->SetLabel(kind.name);
        dynamic_cast<CFdtControlBase&>(*control).SetTag(kind.name);
        view.AddControl(std::move(control));
    }
    view.GetLayoutManager()->DoLayout();
    SetShown(view.Hwnd(), true);
    ui.Apply(data);

    std::vector<RECT> boxes;
    for (const Kind& kind : Kinds)
    {
        SCOPED_TRACE(testing::PrintToString(kind.name));
        const CFdtControlBase& control = ui.Control<CFdtControlBase>(kind.name);
        const auto [x, y] = control.GetPosition();
        const auto [width, height] = control.GetSize();
        const RECT box = RectAt(x, y, width, height);
        for (const RECT& other : boxes)
        {
            RECT shared;
            EXPECT_FALSE(IntersectRect(&shared, &box, &other)) << testing::PrintToString(shared);
        }
        boxes.push_back(box);
    }
    for (const HWND part : FindWindows(ui.ViewWindow()))
    {
        const RECT bounds = Bounds(part);
        // The captions of the check boxes are empty here, and so have no width.
        if (GetParent(part) != ui.ViewWindow() || IsRectEmpty(&bounds))
            continue;
        const auto holds = [&](const RECT& box) {
            RECT shared;
            return IntersectRect(&shared, &bounds, &box) && EqualRect(&shared, &bounds);
        };
        EXPECT_EQ(std::ranges::count_if(boxes, holds), 1) << GetText(part) << testing::PrintToString(bounds);
    }
}

} // namespace
} // namespace zelvan::test
