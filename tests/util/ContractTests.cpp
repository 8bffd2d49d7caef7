// Frames, DTMs and the LED control are built against these identifiers and positions: none of them may ever change.
#include "contracts/DtmInterfaces.h"
#include "contracts/LedInterface.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>

namespace zelvan::test
{
namespace
{

// Reads the identifier from the interface's declaration and formats it the way the registry writes
// it, with braces and capital hexadecimal digits.
template <class Interface>
std::wstring IdOf()
{
    // A GUID in braces has 38 characters, and the terminating null makes 39.
    std::array<wchar_t, 39> text{};
    StringFromGUID2(__uuidof(Interface), text.data(), text.size());
    return text.data();
}

// Counted from 1, behind the operations of IDispatch.
template <class Operation>
int PositionOf(Operation operation)
{
    // GCC's pointer to a virtual function starts with its byte offset in the table, plus 1.
    constexpr int DispatchOperations = 7;
    // Only the first word of the member pointer is copied; the second holds an adjustment of this.
    // The first operation behind IDispatch has seven slots before it: with 8-byte pointers its
    // offset is 56, stored as 57. The division drops the extra 1 and gives 7, and 7 + 1 - 7 is
    // position 1. With 4-byte pointers, 29 / 4 leads to the same.
    std::size_t offset = 0;
    std::memcpy(&offset, &operation, sizeof offset);
    return static_cast<int>(offset / sizeof(void*)) + 1 - DispatchOperations;
}

// The expected texts are written out here, so that an edit to a declaration cannot change both
// sides of a comparison. A client asks for an interface by its identifier and would no longer get
// it under another one.
TEST(Contracts, Identifiers)
{
    EXPECT_EQ(IdOf<IDtmActiveXControl>(), L"{036D1486-387B-11D4-86E1-00E0987270B9}");
    EXPECT_EQ(IdOf<IUpdateUI>(), L"{E3F9DAD1-DAD3-40FC-B859-A1238525205F}");
    EXPECT_EQ(IdOf<IDtmUIRegistry>(), L"{E7E8DEFC-676C-4C8A-8932-44049309DBA1}");
    EXPECT_EQ(IdOf<IDtmUIContext>(), L"{0AFD2B90-9854-4C2F-93A9-767BCBE30681}");
    EXPECT_EQ(IdOf<IDtmUIContext2>(), L"{860FCE2E-E17E-46CF-BA2D-F1C9B59724F4}");
    EXPECT_EQ(IdOf<IDtmUIRequests>(), L"{2927139C-B32B-4492-95AB-6AA171526E05}");
    EXPECT_EQ(IdOf<IDtmUIServices>(), L"{C0DAE384-E42E-49BE-8AF6-8C745D05B883}");
    EXPECT_EQ(IdOf<IDtmMethodCall>(), L"{AE200F3A-0689-460F-9045-F16AA1F42F77}");
    EXPECT_EQ(IdOf<IDataloggerAccess>(), L"{C95E16B3-13B9-44E2-BAE0-3CCBA36D5D52}");
    EXPECT_EQ(IdOf<IDPV0ConfigurationAccess>(), L"{8B3D3CB0-A387-432B-B3D4-EEAEAFB9CA72}");
    EXPECT_EQ(IdOf<IRoundLed>(), L"{0A36234F-2E5E-11D3-85BF-00105AC8B715}");
}

// A compiled client calls by slot, not by name, so an operation inserted, removed or moved shifts
// those behind it. Gaps in the list are still covered for such shifts: a new operation between
// GetText at 4 and GetDtmInfo at 8 would push the latter to 9.
TEST(Contracts, PositionsOfTheOperations)
{
    EXPECT_EQ(PositionOf(&IDtmActiveXControl::Init), 1);
    EXPECT_EQ(PositionOf(&IDtmActiveXControl::PrepareToRelease), 2);
    EXPECT_EQ(PositionOf(&IUpdateUI::UpdateUI), 1);
    EXPECT_EQ(PositionOf(&IDtmUIRegistry::RegisterUI), 1);
    EXPECT_EQ(PositionOf(&IDtmUIRegistry::UnregisterUI), 2);
    EXPECT_EQ(PositionOf(&IDtmUIContext::GetText), 4);
    EXPECT_EQ(PositionOf(&IDtmUIContext::GetDtmInfo), 8);
    EXPECT_EQ(PositionOf(&IDtmUIContext2::CloseUI), 1);
    // IDtmUIContext2 does not continue IDtmUIContext: its own operations start at 1, so GetText is
    // at 2 here and at 4 there.
    EXPECT_EQ(PositionOf(&IDtmUIContext2::GetText), 2);
    EXPECT_EQ(PositionOf(&IDtmUIContext2::GetDtmInfo), 6);
    EXPECT_EQ(PositionOf(&IDtmUIContext2::GetProperty), 7);
    EXPECT_EQ(PositionOf(&IDtmUIContext2::ExecuteRequest), 8);
    EXPECT_EQ(PositionOf(&IDtmUIContext2::RegisterUI), 9);
    EXPECT_EQ(PositionOf(&IDtmUIContext2::UnregisterUI), 10);
    EXPECT_EQ(PositionOf(&IDtmUIRequests::GetLayoutDescription), 1);
    EXPECT_EQ(PositionOf(&IDtmUIRequests::GetViewValues), 3);
    EXPECT_EQ(PositionOf(&IDtmUIRequests::GetParameterDescription), 4);
    EXPECT_EQ(PositionOf(&IDtmUIRequests::SetParameterValue), 5);
    EXPECT_EQ(PositionOf(&IDtmUIRequests::RequestParameterRead), 6);
    EXPECT_EQ(PositionOf(&IDtmUIRequests::RequestParameterWrite), 7);
    EXPECT_EQ(PositionOf(&IDtmUIRequests::CancelParameterRequests), 8);
    EXPECT_EQ(PositionOf(&IDtmUIRequests::SendCommand), 10);
    EXPECT_EQ(PositionOf(&IDtmUIRequests::GetViewLayout), 12);
    EXPECT_EQ(PositionOf(&IDtmUIServices::ShowMessage), 1);
    EXPECT_EQ(PositionOf(&IDtmUIServices::AskUser), 2);
    EXPECT_EQ(PositionOf(&IDtmMethodCall::StartMethod), 1);
    EXPECT_EQ(PositionOf(&IDtmMethodCall::StopMethod), 2);
    EXPECT_EQ(PositionOf(&IDtmMethodCall::SendMethodPage), 3);
    EXPECT_EQ(PositionOf(&IDataloggerAccess::StartUpload), 1);
    EXPECT_EQ(PositionOf(&IDataloggerAccess::ResetDatalogger), 2);
    EXPECT_EQ(PositionOf(&IDataloggerAccess::GetFileText), 4);
    EXPECT_EQ(PositionOf(&IDataloggerAccess::IsUploadRunning), 6);
    EXPECT_EQ(PositionOf(&IDataloggerAccess::CancelUpload), 8);
    EXPECT_EQ(PositionOf(&IDPV0ConfigurationAccess::GetConfiguration), 1);
    EXPECT_EQ(PositionOf(&IDPV0ConfigurationAccess::SetConfiguration), 2);
    EXPECT_EQ(PositionOf(&IDPV0ConfigurationAccess::GetUserParameters), 3);
    EXPECT_EQ(PositionOf(&IRoundLed::put_Lit), 4);
    EXPECT_EQ(PositionOf(&IRoundLed::put_Color), 6);
    EXPECT_EQ(PositionOf(&IRoundLed::put_StartOption), 21);
}

} // namespace
} // namespace zelvan::test
