// The container, with the stand-in LED as its control.
#include "contracts/LedInterface.h"
#include "platform/activex/ControlHost.h"
#include "tests/support/HostedUI.h"
#include "tests/support/Servers.h"

#include <gmock/gmock.h>

namespace zelvan::test
{
namespace
{

// The host is on the heap so that a test can delete it early. It is declared after the top window
// and is therefore destroyed first, before its parent.
class ControlHostTest : public testing::Test
{
protected:
    ControlHostTest() { host->CreateHwnd({.parent = top.Hwnd(), .bounds = RectAt(10, 10, 20, 20)}); }

    TopWindow top;
    std::unique_ptr<ControlHost> host = std::make_unique<ControlHost>();
};

TEST_F(ControlHostTest, ShowsTheControlAtItsOwnSize)
{
    RegisterServer(LedServer);
    host->CreateControl(LED_PROGID);
    const auto led = host->Control().Query<IRoundLed>();
    const HWND window = GetWindow(host->Hwnd(), GW_CHILD);

    led->put_Color(RGB(200, 0, 0));
    // The unlit LED shows a quarter of its colour, 200 / 4 = 50, and the full colour once lit.
    EXPECT_EQ(PixelAt(window, {10, 10}), RGB(50, 0, 0));
    led->put_Lit(VARIANT_TRUE);
    EXPECT_EQ(PixelAt(window, {10, 10}), RGB(200, 0, 0));
    // The corner lies outside the round LED and must match the dialog background.
    EXPECT_EQ(PixelAt(window, {0, 0}), GetSysColor(COLOR_BTNFACE));

    SetBounds(host->Hwnd(), RectAt(0, 0, 60, 40));
    EXPECT_EQ(Bounds(window), RectAt(0, 0, 60, 40));
}

TEST_F(ControlHostTest, LetsGoOfTheControlHoweverItEnds)
{
    RegisterServer(LedServer);
    // Closing the control, replacing it, destroying the host's window and deleting the host. The
    // deletion has to stay last, because every turn of the loop uses the host again.
    const std::function<void()> endings[] = {[&] { host->CloseControl(); }, [&] { host->CreateControl(LED_PROGID); },
                                             [&] { host->DestroyHwnd(); }, [&] { host.reset(); }};
    for (const auto& end : endings)
    {
        host->CreateHwnd({.parent = top.Hwnd()});
        host->CreateControl(LED_PROGID);
        // The test's own reference keeps the control alive past its ending, so that the count can
        // be read.
        ComPtr<IUnknown> control = host->Control();
        const HWND window = GetWindow(host->Hwnd(), GW_CHILD);
        ASSERT_TRUE(window);
        end();
        EXPECT_FALSE(IsWindow(window));
        // Detach hands over the reference without releasing it, and Release then returns how many
        // are left. Zero proves that the host kept none.
        EXPECT_EQ(control.Detach()->Release(), 0u);
    }
}

TEST_F(ControlHostTest, StaysEmptyWithoutAControl)
{
    UnregisterServer(LedServer);
    EXPECT_THROW(host->CreateControl(LED_PROGID), ComError);
    // This class can be created but is a document, not a control, so the host must refuse it and
    // hold on to nothing.
    EXPECT_THROW(host->CreateControl(L"MSXML2.DOMDocument"), ComError);
    EXPECT_FALSE(host->Control());
    // Resizing a host that has no control must work too.
    SetBounds(host->Hwnd(), RectAt(0, 0, 60, 40));
    EXPECT_THAT(FindWindows(host->Hwnd()), testing::IsEmpty());
}

// Here and not with the other controls, because only this program may unregister a server.
TEST(UnregisteredLed, LeavesNoWindowsAndTheRestOfTheViewWorks)
{
    // Another test may have registered the server earlier in the same run.
    UnregisterServer(LedServer);
    HostedUI ui;
    const std::wstring bit = L"<BitEnumerator value='1' label='Too hot'/>";
    ui.ShowControls(L"<FdtLEDControl tag='6' label='Alarms'>" + bit + L"</FdtLEDControl><FdtTextControl tag='7'/>");
    const std::vector<HWND> windows = FindWindows(ui.ViewWindow());

    // Data for the LED that could not be created must add no windows and must not stop the text
    // control after it from getting its 40.
    ui.Apply(L"<ControlData tag='6' value='1'>" + bit + L"</ControlData><ControlData tag='7' value='40'/>");
    EXPECT_EQ(FindWindows(ui.ViewWindow()), windows);
    EXPECT_TRUE(FindText(ui.ViewWindow(), L"Alarms"));
    EXPECT_FALSE(FindText(ui.ViewWindow(), L"Too hot"));
    EXPECT_EQ(GetText(ui.Find(WC_EDITW)), L"40");
}

} // namespace
} // namespace zelvan::test
