#include "framework/controls/FdtIPAddressControl.h"
#include "framework/core/views/ApplicationViewBase.h"
#include "tests/controls/InputFixture.h"

namespace zelvan::test
{
namespace
{

class IPAddressControl : public InputFixture
{
protected:
    IPAddressControl() { ui.ShowControls(L""); }

    // It makes its own windows, unless it is given an address window.
    CFdtIPAddressControl& Add(HWND existing = nullptr)
    {
        auto control = std::make_unique<CFdtIPAddressControl>(1, ControlSite{ui.View(), &ui.controller});
        control->SetTag(L"7");
        if (existing)
            control->AttachWindows(nullptr, nullptr, existing);
        control->Create();
        // The view has to own the control before the update, because the data find their control
        // by its tag among those of the view. The reference returned is valid as long as the view
        // keeps it.
        dynamic_cast<CApplicationViewBase&>(ui.View()).AddControl(std::move(control));
        Update(L"value='192.168.0.1'");
        return ui.Control<CFdtIPAddressControl>(L"7");
    }

    // From the left.
    HWND Part(size_t index) const
    {
        std::vector<HWND> parts = FindWindows(Field());
        // The order in which the child windows are found need not be that on the screen, so they
        // are sorted by their left edges.
        std::ranges::sort(parts, {}, [](HWND part) { return ScreenRect(part).left; });
        return parts.at(index);
    }
};

TEST_F(IPAddressControl, LeavingSendsAChangedAddressOnce)
{
    Add();
    ui.model.rejection = L"Taken";
    ReplaceText(Part(0), L"10");
    // A part holds at most 255, so 999 is sent as 255. Going from the first part to the last is
    // not leaving the field and sends nothing.
    ReplaceText(Part(3), L"999");
    EXPECT_THAT(TakeEdits(), IsEmpty());
    Leave();
    SetFocus(Part(0));
    Leave();
    EXPECT_THAT(TakeEdits(), ElementsAre(Edit{eTextDataSet, L"7", L"10.168.0.255"}));
    EXPECT_EQ(IconTooltip(), L"Taken");
}

TEST_F(IPAddressControl, AValueThatItCannotShowExactlyIsNotSentBack)
{
    const CFdtIPAddressControl& control = Add();
    const std::pair<std::wstring, std::wstring> cases[] = {
        {L"value='256.1.1.1'", L"0.0.0.0"}, {L"value='010.001.000.009'", L"10.1.0.9"}, {L"value='1.2.3'", L"0.0.0.0"},
        {L"value='1.2.3.4'", L"1.2.3.4"},   {L"value='1.2.3.x'", L"0.0.0.0"},          {L"", L"0.0.0.0"}};
    for (const auto& [attributes, shown] : cases)
    {
        Update(attributes);
        SetFocus(Part(0));
        Leave();
        EXPECT_EQ(control.GetText(), shown);
    }
    EXPECT_THAT(TakeEdits(), IsEmpty());
}

TEST_F(IPAddressControl, IsDisabledWhileReadOnly)
{
    Add();
    EXPECT_TRUE(IsWindowEnabled(Field()));
    ui.SetEditable(false);
    EXPECT_FALSE(IsWindowEnabled(Field()));
}

TEST_F(IPAddressControl, AnAttachedOneTakesNoPaste)
{
    const CFdtIPAddressControl& control =
        Add(CreateChild({.parent = ui.ViewWindow(), .className = WC_IPADDRESSW, .bounds = {0, 0, 150, 24}}));
    // If the paste went through, the first part would turn from 192 into 10.
    Paste(Part(0), L"10");
    EXPECT_EQ(control.GetText(), L"192.168.0.1");
}

TEST_F(IPAddressControl, SurvivesBeingClosedByItsEvent)
{
    Add();
    ReplaceText(Part(0), L"10");
    ExpectToSurviveClosingIn([&] { Leave(); });
}

} // namespace
} // namespace zelvan::test
