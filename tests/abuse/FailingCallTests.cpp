// Every call that the controls make to the DTM in a typical run, made to fail in turn, and made to notify in turn.
#include "tests/abuse/Runs.h"
#include "tests/support/CaseWatch.h"
#include "tests/support/Desktop.h"

#include <gmock/gmock.h>

namespace zelvan::test
{
namespace
{

using namespace testing;

// Emulated 32-bit code is several times slower: there, every so many calls.
constexpr size_t Stride = sizeof(void*) == 4 ? 4 : 1;

class DtmCallsOfARun : public TestWithParam<RunKind>
{
protected:
    // The calls of a run without interference, GetText included.
    size_t CountCalls() const
    {
        const auto run = GetParam().make();
        run->Dtm().calls.clear();
        run->Play();
        ExpectReleased(*run);
        std::printf("%s: %zu calls\n", GetParam().name, run->Dtm().calls.size());
        return run->Dtm().calls.size();
    }

    // The call at hand may be one of the release, which may then refuse or fail; once the DTM answers again, the
    // control has to go.
    static void ExpectReleased(TypicalRun& run)
    {
        bool closed = false;
        try
        {
            closed = run.Ui().Close();
        }
        catch (const ComError&)
        {
        }
        run.Dtm().Restore();
        if (!closed)
        {
            // Such as the end of a method, which the control may be holding back still.
            PumpUntilQuiet();
            EXPECT_NO_THROW(closed = run.Ui().Close());
            EXPECT_TRUE(closed) << "the control refuses to be released";
        }
        EXPECT_FALSE(run.Ui().Hwnd());
    }

    // A run in which the action happens inside the call with that number.
    template <class Arrange>
    void RunCase(const std::string& name, Arrange arrange) const
    {
        const std::string where = std::string{GetParam().name} + ", " + name;
        const CaseWatch watch{where};
        SCOPED_TRACE(where);
        const auto run = GetParam().make();
        arrange(run->Dtm());
        // Init and PrepareToRelease pass on a failure as E_FAIL, which the frame throws.
        try
        {
            run->Play();
        }
        catch (const ComError&)
        {
        }
        ExpectReleased(*run);
    }
};

INSTANTIATE_TEST_SUITE_P(Controls, DtmCallsOfARun, ValuesIn(RunKinds),
                         [](const auto& info) { return std::string{info.param.name}; });

TEST_P(DtmCallsOfARun, EachOneFailingLeavesAControlThatCanBeReleased)
{
    const size_t count = CountCalls();
    ASSERT_GT(count, 10u);
    // E_FAIL at every other call, and in turn the answers of a DTM that has gone away or ran out at the others.
    constexpr HRESULT results[] = {E_FAIL, E_OUTOFMEMORY, E_FAIL, RPC_E_DISCONNECTED, E_FAIL, E_ACCESSDENIED,
                                   E_FAIL, E_NOTIMPL,     E_FAIL, E_UNEXPECTED};
    for (size_t number = 1; number <= count; number += Stride)
    {
        const HRESULT result = results[number % std::size(results)];
        char name[64];
        std::snprintf(name, sizeof name, "call %zu of %zu failing with %08lx", number, count, result);
        RunCase(name, [&](standins::StandInDtm& dtm) { dtm.FailCall(number, result); });
    }
}

TEST_P(DtmCallsOfARun, EachOneNotifyingLeavesAControlThatCanBeReleased)
{
    const std::wstring methodPage =
        L"<Page clicked=''><UILayoutDescription><ApplicationArea><GenericView viewId='1'>"
        L"<FdtTextControl tag='m' label='Step'/></GenericView></ApplicationArea></UILayoutDescription>"
        L"<ControlData tag='m' value='1'/></Page>";
    const std::pair<long, std::wstring> notifications[] = {
        {NOTIFY_DTM_INFO, L"<DTMInfo state='Offline' userLevel='observer' isPrivateDialogEnabled='0' "
                          L"languageChanged='1'/>"},
        {NOTIFY_PARAMETER_CHANGED, L"1"},
        {NOTIFY_VIEW_CHANGED, L""},
        {NOTIFY_VIEW_DATA_CHANGED, L""},
        {NOTIFY_WRITE_ACCESS, L"0"},
        {NOTIFY_WRITE_ACCESS, L"1"},
        {NOTIFY_METHOD_END, L""},
        {NOTIFY_METHOD_PAGE, methodPage},
        {NOTIFY_CONSISTENCY_START, L""},
        {NOTIFY_CONSISTENCY_END, L"success"},
        {NOTIFY_CONSISTENCY_END, L"error"},
        {NOTIFY_IDENTITY_CHECK_START, L""},
        {NOTIFY_LAYOUT_CHANGED, L""},
        {NOTIFY_UPLOAD_FAILED, L""},
    };
    const size_t count = CountCalls();
    for (size_t number = 1; number <= count; number += Stride)
    {
        // In turn, so that each notification meets every stage of the run in one place or another.
        const auto& [id, text] = notifications[number % std::size(notifications)];
        char name[64];
        std::snprintf(name, sizeof name, "call %zu of %zu notifying %ld", number, count, id);
        RunCase(name,
                [&](standins::StandInDtm& dtm) { dtm.AtCall(number, [&dtm, id, &text] { dtm.Notify(id, text); }); });
    }
}

} // namespace
} // namespace zelvan::test
