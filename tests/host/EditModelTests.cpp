/*
 * Checks how edit events become text for an edit model, how a function id is read from the XML of
 * a function call, and how a direct mode model builds and rebuilds its window. The first tests
 * pass events straight to a model without a window. The DirectMode fixture hosts a whole control
 * instead: Init() leads to Model::Start(), which calls Rebuild(), and later notifications arrive
 * through UpdateUI().
 */
#include "framework/core/api/PrivateMessages.h"
#include "framework/core/events/GetEvents.h"
#include "framework/core/events/SetEvents.h"
#include "framework/core/host/DirectModeEditModel.h"
#include "tests/support/HostedUI.h"

#include <gmock/gmock.h>

namespace zelvan::test
{
namespace
{

using testing::ElementsAre;

const EventSource Source{1, 70, L"7"};

// A rejection can't be recognised by its text, since an empty one counts as well.
TEST(Events, EmptyRejectionIsStillARejection)
{
    CTextDataSetEventImpl event{Source, L"5", true};
    EXPECT_FALSE(event.HasError());
    event.SetError(L"");
    EXPECT_TRUE(event.HasError());
}

TEST(Events, QueriesReachNoHandler)
{
    RecordingEditModel model;
    CTextDataGetEventImpl text{Source};
    CComboBoxGetEventImpl choices{Source};
    CBitEnumGetEventImpl bits{Source};
    COptionGetEventImpl options{Source, {}};
    // The element type is spelled out because the four addresses have different types, from which
    // no common list type could be deduced.
    for (CQueryEvent* query : std::initializer_list<CQueryEvent*>{&text, &choices, &bits, &options})
    {
        EXPECT_FALSE(model.OnEvent(*query));
        EXPECT_FALSE(query->IsAnswered());
    }
}

// The first round sends valid edits and the second invalid ones, which arrive without a value. The
// choice event has no flag for this, so an empty choice takes that part.
TEST(EditModel, EditsOfEveryKindArriveAsTextUnlessTheyAreInvalid)
{
    struct : CEditModelBase
    {
        std::vector<std::wstring> values;
        bool OnValueSet(CControlEvent&, const std::optional<std::wstring>& value) override
        {
            // Keeps "no value" apart from an empty text, which is a valid edit and arrives as L"".
            values.push_back(value.value_or(L"(none)"));
            return true;
        }
    } model;
    // Takes temporaries, while inside the lambda the event has a name and can be passed on as an
    // lvalue.
    const auto raise = [&](CUIEventBase&& event) { return model.OnEvent(event); };

    for (const bool valid : {true, false})
    {
        EXPECT_TRUE(raise(CTextDataSetEventImpl{Source, L"", valid}));
        EXPECT_TRUE(raise(CGenericSetEventImpl{Source, L"2020-02-29", valid}));
        // The top bit is set, so the value shows whether it is treated as unsigned: 0x80000001
        // must arrive as 2147483649 and not as a negative number.
        EXPECT_TRUE(raise(CBitEnumSetEventImpl{Source, 0x8000'0001, valid}));
        EXPECT_TRUE(raise(CComboBoxSetEventImpl{Source, valid ? CChoice{L"Open", L"3"} : CChoice::Empty(), 0}));
    }
    // An option event isn't handled as an edit and adds no value, so eight values remain from the
    // two rounds of four.
    EXPECT_FALSE(raise(COptionSetEventImpl{Source, CChoice{L"Open", L"3"}}));
    EXPECT_THAT(model.values,
                ElementsAre(L"", L"2020-02-29", L"2147483649", L"3", L"(none)", L"(none)", L"(none)", L"(none)"));
}

TEST(EditModel, FunctionIdIsZeroWhenItCannotBeRead)
{
    // The attribute counts by its namespace and not by its prefix: "f:functionId" gives 7, while a
    // plain "functionId" gives 0. A negative number doesn't wrap around, "1002x" isn't cut down to
    // 1002, and XML that can't be parsed gives 0 too.
    const std::pair<std::wstring, std::uint32_t> cases[] = {
        {FunctionCallXml(L"1002"), 1002}, {L"<FDT xmlns:f='x-schema:DTMFunctionsSchema.xml' f:functionId='7'/>", 7},
        {FunctionCallXml(L"-1002"), 0},   {FunctionCallXml(L"1002x"), 0},
        {L"<FDT functionId='1002'/>", 0}, {L"<FDT", 0},
    };
    for (const auto& [call, id] : cases)
    {
        CEditModelBase model;
        model.SetFunctionCall(call);
        EXPECT_EQ(model.GetFunctionId(), id) << call;
    }
}

// An empty answer from the DTM is a real text and is returned as it is. After the release the DTM
// is no longer asked, and the key comes back with "##" in front.
TEST(EditModel, LookupTextAsksTheDtmUntilItIsDetached)
{
    HostedUI ui;
    ui.dtm->texts[L"BLANK"] = L"";
    EXPECT_EQ(ui.model.LookupText(L"BLANK"), L"");
    ui.PrepareToRelease();
    EXPECT_EQ(ui.model.LookupText(L"BLANK"), L"##BLANK");
}

class DirectMode : public testing::Test
{
protected:
    struct Model : CDirectModeEditModel
    {
        using CDirectModeEditModel::PostPrintRequest;
        using CDirectModeEditModel::ToggleNavigation;

        bool IsOnlineState(std::wstring_view state) const override { return state == L"Online"; }
        // Treats each notification as DTM information whatever its id, so tests with this model
        // should send just NOTIFY_DTM_INFO.
        void UpdateUI(long, std::wstring_view text) override { OnDtmInfo(text); }
        void Start() override { Rebuild(); }
        // Serves both the first build and a change of language. RestoreNavigation() comes last
        // because the layout itself asks for a hidden tree and would otherwise undo the user's
        // choice.
        void Rebuild() override
        {
            SetupActionArea();
            ShowIdentification();
            ReadDeviceState();
            GetController()->LoadLayout(L"<Layout><NavigationArea hide='1'>" + EntryXml(1, L"Page") +
                                        L"</NavigationArea><ApplicationArea>" + ViewXml(1, L"<FdtTextControl/>") +
                                        L"</ApplicationArea></Layout>");
            RestoreNavigation();
        }
        // Any action closes the UI. The button is disabled before CloseUI(), since the frame may
        // destroy the control inside that call.
        bool OnAction(CActionEvent&) override
        {
            DisableCloseButton();
            CloseUI();
            return true;
        }
    };

    // The model, the label and the property must be in place before Init(), which already builds
    // the window from them. That is why the UI is created with init switched off.
    DirectMode()
    {
        ui.control->SetEditModel(&model);
        ui.dtm->texts[L"BUTTON_LABEL_CLOSE"] = L"Close";
        ui.dtm->properties[L"Manufacturer"] = Variant{L"Zelvan"};
        EXPECT_EQ(ui.Init(), Yes);
    }

    // Declared before the UI so that it outlives the control, which holds its address.
    Model model;
    HostedUI ui{{.init = false}};
};

TEST_F(DirectMode, EditingFollowsTheDeviceState)
{
    EXPECT_TRUE(model.IsEditable());
    // This information names no state, so editing stays as it was. The next one names a state
    // other than "Online", and the field becomes read-only.
    ui.Notify(NOTIFY_DTM_INFO, L"<DTMInfo isCommunicating='1'/>");
    EXPECT_TRUE(model.IsEditable());
    ui.Notify(NOTIFY_DTM_INFO, L"<DTMInfo state='Offline'/>");
    EXPECT_TRUE(HasStyle(ui.Find(WC_EDITW), ES_READONLY));
}

TEST_F(DirectMode, LanguageChangeRebuildsAndKeepsTheUsersChoiceOfTree)
{
    EXPECT_TRUE(FindText(ui.ControlWindow(), L"Zelvan"));
    EXPECT_TRUE(ui.controller.IsNavigationHidden());
    // The layout starts with the tree hidden. The checked toggle shows it, and this choice must
    // survive the rebuild below.
    CActionEventImpl toggle{ACTION_TOGGLE_NAVIGATION};
    toggle.SetCheckState(eActionChecked);
    model.ToggleNavigation(toggle);

    // Changed before the notification, because the rebuild fetches the label again while the
    // notification is handled.
    ui.dtm->texts[L"BUTTON_LABEL_CLOSE"] = L"Fermer";
    ui.Notify(NOTIFY_DTM_INFO, L"<DTMInfo languageChanged='1'/>");
    EXPECT_TRUE(FindText(ui.ControlWindow(), L"Fermer"));
    EXPECT_FALSE(FindText(ui.ControlWindow(), L"Close"));
    EXPECT_TRUE(IsWindowVisible(ui.Tree()));
}

TEST_F(DirectMode, PrintIsPostedAndCloseGoesToTheDtm)
{
    CActionEventImpl print{ACTION_PRINT};
    model.PostPrintRequest(print);
    MSG message;
    // The request is found in the queue, so it was posted and not carried out within the call. The
    // same message as lower and upper bound leaves others in place.
    EXPECT_TRUE(PeekMessageW(&message, ui.ControlWindow(), UM_PRINT_REQUEST, UM_PRINT_REQUEST, PM_REMOVE));

    const HWND button = FindText(ui.ControlWindow(), L"Close");
    // Runs inside the CloseUI call: the button is already disabled, and the control is destroyed
    // before the click handler gets control back. One remaining reference to the DTM shows that
    // the control has released its own.
    ui.dtm->Once("CloseUI", [&] {
        EXPECT_FALSE(IsWindowEnabled(button));
        ui.Close();
    });
    Click(button);
    EXPECT_THAT(ui.dtm->Log({"CloseUI"}), ElementsAre(L"CloseUI(invoke-1)"));
    EXPECT_EQ(ui.dtm->References(), 1u);
}

} // namespace
} // namespace zelvan::test
