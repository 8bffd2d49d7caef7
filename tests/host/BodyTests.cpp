/*
 * Runs a hosted control against a DTM that records its calls and a model that counts starts and
 * detachments, from Init through PrepareToRelease. Where the DTM, the model or the controller must
 * be prepared first, the fixture is built with init = false and Init is called by hand; otherwise
 * it comes already initialised. Hooks such as onStart, onDetach and Once run inside the control's
 * own calls, which lets a test look at half-finished states and re-enter the control. Later tests
 * measure the layout of the areas, then the tooltips and icons that several controls share.
 */
#include "framework/core/api/Resources.h"
#include "framework/core/services/SharedIcons.h"
#include "framework/core/services/ToolTipManager.h"
#include "platform/com/Bstr.h"
#include "tests/support/HostedUI.h"
#include "tests/support/Tooltips.h"

#include <gmock/gmock.h>

#include <optional>

namespace zelvan::test
{
namespace
{

using testing::ElementsAre;
using testing::IsEmpty;

TEST(Body, InitRegistersReadsTheDtmInformationAndStartsTheModel)
{
    HostedUI ui{{.init = false}};
    ui.dtm->info = L"<DTMInfo name='NAME_KEY' deviceDescription='Part-turn' state='Online' userLevel='maintenance' "
                   L"isPrivateDialogEnabled='1'/>";
    ui.dtm->texts[L"NAME_KEY"] = L"Actuator 7";
    // These checks run inside the model's start, so they prove that function id, user level and
    // edit right are in place before it, not merely by the time Init returns.
    ui.model.onStart = [&] {
        EXPECT_EQ(ui.model.GetFunctionId(), 1002u);
        EXPECT_EQ(ui.model.GetUserLevel(), L"maintenance");
        EXPECT_TRUE(ui.controller.IsEditable());
    };

    EXPECT_EQ(ui.Init(FunctionCallXml(L"1002")), Yes);
    EXPECT_THAT(ui.dtm->Log(), ElementsAre(L"RegisterUI(Hosted.UICtrl, invoke-1, true)", L"GetDtmInfo()"));
    EXPECT_EQ(ui.model.starts, 1);
    // The name attribute is a text key: NAME_KEY is looked up and shown as "Actuator 7". The
    // description is shown as it stands.
    EXPECT_EQ(GetText(GetDlgItem(ui.IdentificationArea().Hwnd(), IDC_DEVICE_NAME)), L"Actuator 7");
    EXPECT_EQ(GetText(GetDlgItem(ui.IdentificationArea().Hwnd(), IDC_DEVICE_DESCRIPTION)), L"Part-turn");
    wchar_t connection[100] = {};
    Send(ui.StatusArea().Hwnd(), SB_GETTEXTW, CStatusArea::OnlineStatePane, connection);
    EXPECT_EQ(connection, ui.controller.GetTextResource()->GetTextById(ETextId::Connected));
    EXPECT_TRUE(ui.controller.IsPrivateDialogEnabled());
    EXPECT_EQ(ui.controller.GetUIName(), L"Hosted.UICtrl");
}

TEST(Body, TheOptionalInterfacesArePreferredWhereTheDtmOffersThem)
{
    for (const bool offered : {true, false})
    {
        HostedUI ui{{.init = false}};
        ui.dtm->Offer<IDtmUIRegistry>(offered);
        ui.dtm->Offer<IDtmUIContext>(offered);
        EXPECT_EQ(ui.Init(), Yes);
        // The release has to come before the loop, as UnregisterUI is called only then. at(0)
        // throws on an empty list, so each of the four calls must have been made at least once.
        EXPECT_EQ(ui.PrepareToRelease(), Yes);
        for (const auto& calls : {ui.dtm->CallsOf("RegisterUI"), ui.dtm->CallsOf("GetDtmInfo"),
                                  ui.dtm->CallsOf("GetText"), ui.dtm->CallsOf("UnregisterUI")})
            EXPECT_EQ(calls.at(0).viaOptionalInterface, offered) << calls[0].Text();
    }
}

TEST(Body, WithoutTheDtmsPermissionTheInterfaceIsReadOnly)
{
    HostedUI denied{{.init = false}};
    denied.dtm->grantsEdit = false;
    EXPECT_EQ(denied.Init(), Yes);
    EXPECT_FALSE(denied.controller.IsEditable());
    denied.PrepareToRelease();
    // The unregistration carries the answer the DTM gave on registration, here false.
    EXPECT_THAT(denied.dtm->Log({"UnregisterUI"}), ElementsAre(L"UnregisterUI(invoke-1, false)"));

    // With all three interfaces withheld, Init answers No, yet the model is started and the
    // interface stays read-only.
    HostedUI neverAsked{{.init = false}};
    neverAsked.dtm->Withhold<IDtmUIRegistry, IDtmUIContext, IDtmUIContext2>();
    EXPECT_EQ(neverAsked.Init(), No);
    EXPECT_EQ(neverAsked.model.starts, 1);
    EXPECT_FALSE(neverAsked.controller.IsEditable());
}

TEST(Body, RefusedInitTouchesNeitherDtmNorModel)
{
    HostedUI ui{{.init = false}};
    const Bstr call{FunctionCallXml()};
    // The flag starts as true, so the first call must actually write false into it.
    VARIANT_BOOL flag = VARIANT_TRUE;
    EXPECT_EQ(ui.control->Init(nullptr, call.Get(), nullptr, &flag), S_OK);
    EXPECT_EQ(flag, VARIANT_FALSE);
    EXPECT_EQ(ui.control->Init(nullptr, nullptr, ui.dtm->Unknown(), &flag), S_OK);
    EXPECT_EQ(ui.Init(L"<FDT xmlns='x-schema:dtmfunctioncallschema.xml'/>"), No);
    EXPECT_EQ(ui.control->Init(nullptr, call.Get(), ui.dtm->Unknown(), nullptr), E_POINTER);
    EXPECT_EQ(ui.control->PrepareToRelease(nullptr), E_POINTER);

    // A control without a window fails with E_FAIL even though call and DTM are the ones a good
    // Init gets.
    const auto windowless = MakeComObject<HostedControl>();
    EXPECT_EQ(windowless->Init(nullptr, call.Get(), ui.dtm->Unknown(), &flag), E_FAIL);

    EXPECT_EQ(ui.PrepareToRelease(), Yes);
    EXPECT_THAT(ui.dtm->calls, IsEmpty());
    EXPECT_EQ(ui.model.starts + ui.model.detachments, 0);
}

TEST(Body, FailingStartIsAnErrorAndLeavesTheControlReleasable)
{
    HostedUI ui{{.init = false}};
    ui.dtm->info = L"not XML, which is passed over";
    // The exception must not cross the COM boundary: E_UNEXPECTED thrown by the model comes out of
    // Init as E_FAIL. The DTM information that is not XML does not keep the start from being
    // reached.
    ui.model.onStart = [] { throw ComError{E_UNEXPECTED}; };
    EXPECT_EQ(ui.Init(), (Answer{E_FAIL, true}));
    EXPECT_EQ(ui.model.starts, 1);
    EXPECT_EQ(ui.PrepareToRelease(), Yes);
    EXPECT_THAT(ui.dtm->controls, IsEmpty());
}

TEST(Body, ReleaseWaitsForTheModelAndHappensOnce)
{
    HostedUI ui;
    ui.model.closable = false;
    EXPECT_EQ(ui.PrepareToRelease(), No);
    EXPECT_EQ(ui.model.detachments, 0);
    EXPECT_EQ(ui.dtm->Count("UnregisterUI"), 0u);

    ui.model.closable = true;
    // The nested release during the detachment must answer Yes without detaching again, or the
    // count below would be 2.
    ui.model.onDetach = [&] { EXPECT_EQ(ui.PrepareToRelease(), Yes); };
    EXPECT_EQ(ui.PrepareToRelease(), Yes);
    // Once released, the control no longer depends on the model's consent: it answers Yes although
    // closable is false.
    ui.model.closable = false;
    EXPECT_EQ(ui.PrepareToRelease(), Yes);
    EXPECT_EQ(ui.model.detachments, 1);
    EXPECT_THAT(ui.dtm->Log({"UnregisterUI"}), ElementsAre(L"UnregisterUI(invoke-1, true)"));

    ui.Notify(NOTIFY_VIEW_CHANGED);
    EXPECT_THAT(ui.model.notifications, IsEmpty());
}

// The release runs while Init is still waiting for RegisterUI to return. Its answer, false here,
// is needed as the argument of UnregisterUI, so the unregistration can only follow it. Init then
// ends with Yes, but asks for no DTM information and starts no model.
TEST(Body, AReleaseFromInsideTheRegistrationUndoesItOnceTheDtmHasAnswered)
{
    HostedUI ui{{.init = false}};
    ui.dtm->grantsEdit = false;
    ui.dtm->Once("RegisterUI", [&] { EXPECT_EQ(ui.PrepareToRelease(), Yes); });
    EXPECT_EQ(ui.Init(), Yes);
    EXPECT_THAT(ui.dtm->Log(),
                ElementsAre(L"RegisterUI(Hosted.UICtrl, invoke-1, true)", L"UnregisterUI(invoke-1, false)"));
    EXPECT_EQ(ui.model.starts + ui.model.detachments, 0);
    EXPECT_EQ(ui.PrepareToRelease(), Yes);
    EXPECT_EQ(ui.dtm->Count("UnregisterUI"), 1u);
}

TEST(Body, FailingDetachIsReportedButTheDtmIsLetGo)
{
    HostedUI ui;
    ui.model.onDetach = [] { throw ComError{E_UNEXPECTED}; };
    EXPECT_EQ(ui.PrepareToRelease().result, E_FAIL);
    EXPECT_THAT(ui.dtm->controls, IsEmpty());
    // The hook would still throw, so this Yes shows that a failed detachment is not tried again.
    EXPECT_EQ(ui.PrepareToRelease(), Yes);
}

TEST(Body, AreasAreStackedAndTheSplitterTakesWhatIsLeft)
{
    HostedUI ui{{.size = {803, 600}}};
    const int header = ui.IdentificationArea().GetHeight();
    const int toolbar = ui.ToolbarArea().GetHeight();
    const int actions = ui.ActionArea().GetHeight();
    const int status = ui.StatusArea().GetHeight();
    // Each height must exceed 10 for the squeezed layout below to mean anything: a strip of 5
    // pixels then really is a cut-off action area.
    ASSERT_GT(std::min({header, toolbar, actions, status}), 10);
    const HWND splitter = ui.SplitterWindow().Hwnd();

    EXPECT_EQ(Bounds(ui.IdentificationArea().Hwnd()), RectAt(0, 0, 803, header));
    EXPECT_EQ(Bounds(ui.ToolbarArea().Hwnd()), RectAt(0, header, 803, toolbar));
    EXPECT_EQ(Bounds(splitter), (RECT{0, header + toolbar, 803, 600 - status - actions}));
    EXPECT_EQ(Bounds(ui.ActionArea().Hwnd()), RectAt(0, 600 - status - actions, 803, actions));
    EXPECT_EQ(Bounds(ui.StatusArea().Hwnd()), RectAt(0, 600 - status, 803, status));
    EXPECT_EQ(Width(Bounds(ui.Tree())), 200);

    // The height is enough for status bar and toolbar plus 5 pixels. Those two keep their full
    // height, the action area gets the 5, and the identification area shrinks to nothing.
    ui.Resize({500, status + toolbar + 5});
    EXPECT_EQ(Height(Bounds(ui.IdentificationArea().Hwnd())), 0);
    EXPECT_EQ(Bounds(ui.ToolbarArea().Hwnd()), RectAt(0, 0, 500, toolbar));
    EXPECT_EQ(Bounds(ui.ActionArea().Hwnd()), RectAt(0, toolbar, 500, 5));

    ui.Resize({500, 400});
    ui.controller.HideToolbar(true);
    ui.controller.HideActionArea(true);
    PumpMessages();
    EXPECT_EQ(Bounds(splitter), (RECT{0, header, 500, 400 - status}));
    EXPECT_EQ(Height(Bounds(ui.ToolbarArea().Hwnd())), 0);
    EXPECT_FALSE(IsWindowVisible(ui.ActionArea().Hwnd()));
}

// A ratio of 0 makes the pixel width count, hence 120. The second control has no width during
// Init, so its share can be worked out only on the later resize: a quarter of 600 is 150.
TEST(Body, TreeGetsItsWidthInPixelsOrItsShareOfAWidthThatComesLate)
{
    HostedUI fixed{{.init = false}};
    fixed.controller.SetNavigationWidthRatio(0.0);
    fixed.controller.SetNavigationWidth(120);
    fixed.Init();
    EXPECT_EQ(Width(Bounds(fixed.Tree())), 120);

    HostedUI late{{.init = false}};
    late.Resize({0, 0});
    late.Init();
    late.Resize({600, 400});
    EXPECT_EQ(Width(Bounds(late.Tree())), 150);
}

TEST(Body, ToolbarRaisesActionsAndSuppliesTooltipsThroughTheControlWindow)
{
    HostedUI ui;
    ui.ToolbarArea().AddIconButton(ACTION_PRINT, CSharedIcons::GetIcon(ICON_DEVICE), EToolbarButtonStyle::Push,
                                   L"Print");
    Send(ui.ControlWindow(), WM_COMMAND, ACTION_PRINT, ui.ToolbarArea().Hwnd());
    PumpMessages();
    EXPECT_THAT(ui.model.actions, ElementsAre(Action{ACTION_PRINT}));

    NMTTDISPINFOW request{.hdr = {.idFrom = ACTION_PRINT, .code = TTN_GETDISPINFOW}};
    // As in a real tooltip request, lpszText first points to the built-in buffer. The handler may
    // fill that buffer or put in another pointer; reading through lpszText covers both.
    request.lpszText = request.szText;
    Send(ui.ControlWindow(), WM_NOTIFY, 0, &request);
    EXPECT_STREQ(request.lpszText, L"Print");
}

TEST(Body, EachControlGivesBackOnlyItsOwnShareOfTheTooltipRelayAndTheIcons)
{
    struct Listener : CToolTip
    {
        int relayed = 0;
        MessageResult OnMessage(const Message& message) override
        {
            relayed += message.id == TTM_RELAYEVENT;
            return NotHandled;
        }
    } listener;
    const TopWindow owner;
    const HWND tool = CreateChild({.parent = owner.Hwnd(), .className = WC_STATICW});
    // Waiting messages are drained before the counter is cleared, so only this mouse move can
    // count. It is posted rather than sent so that it passes through the message loop.
    const auto isRelayed = [&] {
        PumpMessages();
        listener.relayed = 0;
        PostMessageW(tool, WM_MOUSEMOVE, 0, 0);
        PumpMessages();
        return listener.relayed > 0;
    };
    HostedUI staying;
    listener.Create(owner.Hwnd());
    CToolTipManager::AddToolTip(owner.Hwnd(), listener);

    // The temporary control is destroyed at the end of this statement. Relaying must go on
    // afterwards, since neither a refused Init nor a second one may give back the share that the
    // staying control holds.
    EXPECT_EQ(HostedUI{{.init = false}}.Init(L"refused"), No);
    EXPECT_TRUE(isRelayed());
    EXPECT_EQ(HostedUI{}.Init(), Yes) << "initialised twice";
    EXPECT_TRUE(isRelayed());
    EXPECT_NE(CSharedIcons::GetIcon(ICON_ERROR), nullptr);

    // This is the last control, so with it both the relay and the shared icons go.
    staying.Close();
    EXPECT_FALSE(isRelayed());
    EXPECT_EQ(CSharedIcons::GetIcon(ICON_ERROR), nullptr);
}

TEST(Body, TooltipsOfAControlShowWhicheverOrderTheControlsOpenAndCloseIn)
{
    std::optional<HostedUI> first{std::in_place};
    // Its areas and their tooltips come with its window, before Init.
    HostedUI second{{.init = false}};
    first.reset();
    ASSERT_EQ(second.Init(), Yes);

    const HWND area = second.IdentificationArea().Hwnd();
    // Without SS_NOTIFY a static control is transparent to hit testing, and the mouse messages
    // would go to the area behind it.
    const HWND tool = CreateChild({.parent = area,
                                   .className = WC_STATICW,
                                   .style = WS_CHILD | WS_VISIBLE | SS_NOTIFY,
                                   .bounds = RectAt(40, 5, 16, 16)});
    second.IdentificationArea().AddTool(tool, L"Valve");
    const HWND toolTip = ToolTipWindowOf(tool);
    ASSERT_TRUE(toolTip);
    Send(toolTip, TTM_SETDELAYTIME, TTDT_INITIAL, 1);

    // The first frame took the activation along; a tooltip shows only over an active window.
    SetActiveWindow(second.frame.Hwnd());
    const RECT place = ScreenRect(tool);
    SetCursorPos(place.left + 5, place.top + 5);
    mouse_event(MOUSEEVENTF_MOVE, 1, 1, 0, 0);
    EXPECT_TRUE(PumpUntil([&] { return IsWindowVisible(toolTip); }));
    SetCursorPos(0, 0);
}

} // namespace
} // namespace zelvan::test
