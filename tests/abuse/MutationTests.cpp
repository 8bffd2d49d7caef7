// Spoilt layouts, values, method pages, configurations and notifications from the DTM: no crash, no hang, and no write
// to the device that the user did not ask for.
#include "framework/core/events/ActionEvent.h"
#include "tests/abuse/Mutator.h"
#include "tests/abuse/Runs.h"
#include "tests/dpv0config/ConfigurationFixture.h"
#include "tests/extract/ExtractUI.h"
#include "tests/support/CaseWatch.h"
#include "tests/support/HostedUI.h"

#include <gmock/gmock.h>

namespace zelvan::test
{
namespace
{

using namespace testing;

constexpr uint32_t Seed = 20261229;
// Of the cases that the fast target runs; emulated 32-bit code is several times slower.
constexpr size_t Share = sizeof(void*) == 4 ? 6 : 1;
// Each so many cases the control starts afresh, so that one case's leftovers meet only a few others.
constexpr size_t CasesPerStart = 50;

std::wstring Field(const std::wstring& tag, const std::wstring& more = {})
{
    return L"<FdtTextControl tag='" + tag + L"' label='Field " + tag + L"' unit='%' " + more + L"/>";
}

// Most kinds of control, with ids, choices, bits and a validator.
const std::wstring ControlsXml =
    Field(L"1", L"controlId='5'") +
    L"<FdtNumericControl tag='2' label='Stroke' controlId='6' editFormat='%.2f'>"
    L"<Validator type='numericRange' min='0' max='100'/></FdtNumericControl>"
    L"<FdtComboBoxControl tag='3' label='Mode'><Choice tag='1' caption='Open'/><Choice tag='2' caption='Closed'/>"
    L"</FdtComboBoxControl>"
    L"<FdtBitEnumeratedControl tag='4' label='Faults'><BitEnumerator label='Motor' value='1'/>"
    L"<BitEnumerator label='Sensor' value='6'/></FdtBitEnumeratedControl>"
    L"<FdtCaptionControl label='Limits'/><FdtStaticTextControl label='Note'/>"
    L"<FdtFloatBarControl tag='7' label='Position' min='0' max='200'/>"
    L"<FdtDatePickerControl tag='8' label='Serviced'/>"
    L"<FdtButtonControl tag='Calibrate' label='Calibrate' actionId='1000'/>";

const std::wstring LayoutSeed = LayoutXml(EntryXml(1, L"First", EntryXml(3, L"Inner")) + EntryXml(2, L"Second"),
                                          ViewXml(1, ControlsXml) + ViewXml(2, Field(L"9")) + ViewXml(3, Field(L"10")));

const std::wstring ValuesSeed =
    L"<Values><ControlData tag='1' value='5' state='0' visible='true'/>"
    L"<ControlData tag='2' value='12.5' state='3' semanticError='Too high' "
    L"handling='ParameterHandlingWrite'/><ControlData tag='3' value='2'/>"
    L"<ControlData tag='4' value='7' inconsistentFlag='2'/><ControlData tag='7' value='150' min='0' max='200'/>"
    L"<ControlData tag='8' value='2026-12-29'/></Values>";

const std::wstring PageSeed =
    L"<Page clicked=''>" +
    LayoutXml(L"", ViewXml(1, Field(L"m") + L"<FdtComboBoxControl tag='c'><Choice tag='open' caption='Open'/>"
                                            L"</FdtComboBoxControl>"
                                            L"<FdtButtonControl tag='Next' label='Next' actionId='1000'/>")) +
    L"<ControlData tag='m' value='0'/><ControlData tag='c' value='open'/><Value tag='m' value='0'/>"
    L"<Value tag='c' value='open'/></Page>";

const std::wstring InfoSeed = L"<DTMInfo name='Actuator' state='Online' dataSetState='default' "
                              L"userLevel='planningEngineer' isPrivateDialogEnabled='1'/>";

const std::wstring UserParametersSeed =
    L"<Layout><GenericView>" + Field(L"11") +
    L"<FdtComboBoxControl tag='13' label='Byte order'><Choice caption='Big' tag='1'/><Choice caption='Little' "
    L"tag='4'/></FdtComboBoxControl><FdtBitEnumeratedControl tag='14' label='Report'>"
    L"<BitEnumerator label='Faults' value='1'/></FdtBitEnumeratedControl></GenericView></Layout>";

// The operations that change the device, or what the DTM will write to it, or set it going.
constexpr standins::DtmOperation Writes[] = {"SetParameterValue", "RequestParameterWrite", "SetConfiguration",
                                             "SendMethodPage",    "StartMethod",           "ResetDatalogger",
                                             "StartUpload"};

// Nothing is written but what the user has entered, if anything, and that once.
void ExpectOnlyWrites(const standins::StandInDtm& dtm, const std::optional<std::wstring>& entered)
{
    for (const standins::DtmOperation& write : Writes)
    {
        if (!entered || (write != "SetParameterValue" && write != "RequestParameterWrite"))
        {
            EXPECT_THAT(dtm.Log({write}), IsEmpty());
        }
    }
    if (!entered)
        return;
    const auto values = dtm.CallsOf("SetParameterValue");
    const auto requests = dtm.CallsOf("RequestParameterWrite");
    ASSERT_LE(values.size(), 1u) << "one entry, several values";
    ASSERT_LE(requests.size(), values.size());
    if (!requests.empty())
    {
        EXPECT_EQ(requests[0].arguments.at(2), values.at(0).arguments.at(1));
    }
    if (!values.empty())
    {
        EXPECT_EQ(values[0].arguments.at(2), *entered);
    }
}

// Now and then the user enters a number into the first field that takes one.
void MaybeEnter(FramedControl& ui, Mutator& mutator, std::optional<std::wstring>& entered)
{
    if (mutator.Below(3) > 0)
        return;
    if (const std::vector<HWND> fields = ShownOfClass(ui, WC_EDITW); !fields.empty())
    {
        // Not the same as last time, which the field would take for no change.
        entered = std::to_wstring(mutator.Below(1000));
        Enter(fields[0], *entered);
    }
}

void Notify(standins::StandInDtm& dtm, long id, std::wstring_view text = {})
{
    dtm.Notify(id, text);
    PumpMessages();
}

// Runs the cases of one kind of document; a new session starts at the first and after each CasesPerStart.
class Mutations : public Test
{
protected:
    template <class Session, class Case>
    void Run(const char* kind, size_t count, Case play)
    {
        Mutator mutator{Seed};
        std::unique_ptr<Session> session;
        for (size_t index = 0; index < count; ++index)
        {
            const std::string where = std::string{kind} + " with seed " + std::to_string(Seed) + ", case " +
                                      std::to_string(index) + " (a session starts at each " +
                                      std::to_string(CasesPerStart) + ")";
            const CaseWatch watch{where};
            if (index % CasesPerStart == 0)
            {
                session.reset();
                session = std::make_unique<Session>();
            }
            SCOPED_TRACE(where);
            std::string log;
            session->dtm->calls.clear();
            entered.reset();
            play(*session, mutator, log);
            SCOPED_TRACE(log);
            ExpectOnlyWrites(*session->dtm.Get(), entered);
            userWrites += session->dtm->Count("SetParameterValue");
            ++cases;
            if (HasFailure())
                return;
        }
        session.reset();
    }

    ~Mutations() override
    {
        std::printf("%zu cases of seed %u, %zu values written as the user entered them\n", cases, Seed, userWrites);
    }

    size_t cases = 0;
    size_t userWrites = 0;
    // What the user has entered in the case at hand.
    std::optional<std::wstring> entered;
};

// ZelvanOnline started and past its checks, on the first page of the seed layout.
struct OnlineSession : FramedControl
{
    OnlineSession() : FramedControl{OnlineServer}
    {
        dtm->properties[L"IsIdentityCheckNeeded"] = Variant{L"0"};
        dtm->properties[L"IsConsistencyUploadNeeded"] = Variant{L"false"};
        dtm->layout = LayoutSeed;
        dtm->values = ValuesSeed;
        Start();
    }
};

TEST_F(Mutations, OfTheLayout)
{
    Run<OnlineSession>("layout", 160 / Share, [this](OnlineSession& ui, Mutator& mutator, std::string& log) {
        ui.dtm->layout = mutator.Mutate(LayoutSeed, log);
        Notify(*ui.dtm.Get(), NOTIFY_LAYOUT_CHANGED);
        MaybeEnter(ui, mutator, entered);
    });
}

TEST_F(Mutations, OfTheValues)
{
    Run<OnlineSession>("values", 1600 / Share, [this](OnlineSession& ui, Mutator& mutator, std::string& log) {
        ui.dtm->values = mutator.Mutate(ValuesSeed, log);
        Notify(*ui.dtm.Get(), NOTIFY_VIEW_DATA_CHANGED);
        MaybeEnter(ui, mutator, entered);
    });
}

TEST_F(Mutations, OfTheMethodPage)
{
    Run<OnlineSession>("method page", 300 / Share, [](OnlineSession& ui, Mutator& mutator, std::string& log) {
        Notify(*ui.dtm.Get(), NOTIFY_METHOD_END);
        Click(Shown(ui, L"Calibrate"));
        // Else the page would be a stray one, which is ignored.
        ASSERT_EQ(ui.dtm->Count("StartMethod"), 1u) << "the method did not start";
        ui.dtm->calls.clear();
        Notify(*ui.dtm.Get(), NOTIFY_METHOD_PAGE, mutator.Mutate(PageSeed, log));
    });
}

TEST_F(Mutations, OfNotifications)
{
    const long ids[] = {NOTIFY_PARAMETER_CHANGED, NOTIFY_WRITE_ACCESS, NOTIFY_CONSISTENCY_PROGRESS,
                        NOTIFY_CONSISTENCY_END, NOTIFY_METHOD_PAGE_UPDATE};
    Run<OnlineSession>("notification", 1400 / Share, [&](OnlineSession& ui, Mutator& mutator, std::string& log) {
        if (mutator.Below(2))
            return Notify(*ui.dtm.Get(), NOTIFY_DTM_INFO, mutator.Mutate(InfoSeed, log));
        const long id = ids[mutator.Below(std::size(ids))];
        const std::wstring text = mutator.HostileValue();
        log += std::to_string(id) + " with a text of " + std::to_string(text.size());
        Notify(*ui.dtm.Get(), id, text);
    });
}

struct ExtractSession : ExtractUI
{
    ExtractSession() { Start(UploadFunction); }
};

TEST_F(Mutations, OfDataloggerNotifications)
{
    const long ids[] = {NOTIFY_UPLOAD_SUCCEEDED, NOTIFY_UPLOAD_FAILED,    NOTIFY_RESET_SUCCEEDED,
                        NOTIFY_UPLOAD_FILE_NAME, NOTIFY_UPLOAD_CANCELLED, NOTIFY_UPLOAD_PROGRESS,
                        NOTIFY_DTM_INFO};
    Run<ExtractSession>(
        "datalogger notification", 1400 / Share, [&](ExtractSession& ui, Mutator& mutator, std::string& log) {
            const long id = ids[mutator.Below(std::size(ids))];
            const std::wstring text = id == NOTIFY_DTM_INFO ? mutator.Mutate(InfoSeed, log) : mutator.HostileValue();
            log += std::to_string(id) + " with a text of " + std::to_string(text.size());
            Notify(*ui.dtm.Get(), id, text);
            // The user switches to the file view and back.
            const HWND tree = FindWindows(ui.ControlWindow(), WC_TREEVIEWW).at(0);
            Send(tree, WM_KEYDOWN, mutator.Below(2) ? VK_END : VK_HOME);
            PumpMessages();
        });
}

struct ConfigurationSession : ConfigurationUI
{
    ConfigurationSession() { Start(); }
};

TEST_F(Mutations, OfTheUserParameters)
{
    Run<ConfigurationSession>(
        "user parameters", 100 / Share, [](ConfigurationSession& ui, Mutator& mutator, std::string& log) {
            const std::wstring parameters = mutator.Mutate(UserParametersSeed, log);
            ui.dtm->answers.getUserParameters = [parameters](const std::wstring&) { return parameters; };
            if (mutator.Below(4) == 0)
                Notify(*ui.dtm.Get(), mutator.Below(2) ? NOTIFY_WRITE_ACCESS : NOTIFY_DTM_INFO, mutator.HostileValue());
            // The user's choice of module, which writes nothing until Apply.
            if (const std::vector<HWND> lists = ui.Lists(); !lists.empty())
                ui.Choose(0, static_cast<int>(mutator.Below(3)));
        });
}

// A fresh control for each case: it reads the configuration as it starts.
struct StartingConfiguration
{
    const ComPtr<standins::StandInDtm> dtm = MakeComObject<standins::StandInDtm>();
};

TEST_F(Mutations, OfTheConfiguration)
{
    Run<StartingConfiguration>("configuration", 40 / Share,
                               [](StartingConfiguration& session, Mutator& mutator, std::string& log) {
                                   ConfigurationUI ui;
                                   ui.dtm->configuration = mutator.Mutate(ConfigurationUI::Configuration(), log);
                                   ui.Start();
                                   ui.dtm->calls.swap(session.dtm->calls);
                               });
}

} // namespace
} // namespace zelvan::test
