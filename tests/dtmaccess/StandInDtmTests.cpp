// Other tests believe what the stand-in reports, so the parts of it that could fail unnoticed are checked here.
#include "framework/core/dtm/Dtm.h"
#include "standins/dtm/StandInDtm.h"

#include <gmock/gmock.h>

namespace zelvan::test
{
namespace
{

using namespace testing;
using standins::DtmCall;

class StandInDtm : public Test
{
protected:
    const ComPtr<standins::StandInDtm> dtm = MakeComObject<standins::StandInDtm>();
};

TEST_F(StandInDtm, TellsTwinOperationsApartAndWithholdsInterfaces)
{
    dtm->texts[L"KNOWN"] = L"Text";
    // Both wrappers log a GetText, and only viaOptionalInterface tells which interface was used. A
    // key without a text comes back behind "##".
    const DtmUIContext optional{dtm->Unknown()};
    EXPECT_EQ(optional.GetText(L"KNOWN"), L"Text");
    EXPECT_EQ(DtmUIContext2{optional.Object()}.GetText(L"OTHER"), L"##OTHER");
    EXPECT_THAT(dtm->calls,
                ElementsAre(Field(&DtmCall::viaOptionalInterface, true), Field(&DtmCall::viaOptionalInterface, false)));

    // Withholding takes effect at the next query, even on an object already in use. Offer brings
    // back only the interface it names.
    dtm->Withhold<IDtmUIRegistry, IDtmUIContext2>();
    EXPECT_FALSE(DtmUIRegistry{optional.Object()});
    EXPECT_FALSE(DtmUIContext2{optional.Object()});
    dtm->Offer<IDtmUIRegistry>();
    EXPECT_TRUE(DtmUIRegistry{optional.Object()});
}

TEST_F(StandInDtm, NumbersCallsMadeFromInsideACallToo)
{
    const DataloggerAccess datalogger{dtm->Unknown()};
    datalogger.CancelUpload();
    // Starts as true, so that false can only come from the inner call.
    bool inner = true;
    dtm->Once("StartUpload", [&] { inner = datalogger.StartUpload(L"inner"); });
    // Counting begins here, not at CancelUpload: the outer call is 1 and the one made inside it is
    // 2, which fails. The outer call is logged before its action runs.
    dtm->FailCall(2);

    EXPECT_TRUE(datalogger.StartUpload(L"outer"));
    EXPECT_FALSE(inner);
    EXPECT_TRUE(datalogger.StartUpload(L"later"));
    EXPECT_THAT(dtm->Log(),
                ElementsAre(L"CancelUpload()", L"StartUpload(outer)", L"StartUpload(inner)", L"StartUpload(later)"));
}

} // namespace
} // namespace zelvan::test
