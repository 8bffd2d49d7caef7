#include "tests/support/HostedUI.h"

#include <gmock/gmock.h>

namespace zelvan::test
{
namespace
{

using testing::ElementsAre;

TEST(WholeWindow, TypingAndEnterRaiseOneEvent)
{
    HostedUI ui;
    ui.ShowControls(L"<FdtTextControl controlId='70' tag='7' label='Torque'/>");
    ui.Apply(L"<ControlData tag='7' value='40'/>");
    EXPECT_EQ(GetText(ui.Find(WC_EDITW)), L"40");

    ReplaceText(ui.Find(WC_EDITW), L"50");
    PressKey(VK_RETURN);
    SetFocus(ui.Tree());
    ASSERT_THAT(ui.model.edits, ElementsAre(Edit{eTextDataSet, L"7", L"50"}));
    EXPECT_EQ(ui.model.editSources[0].viewId, HostedUI::ControlsViewId);
    EXPECT_EQ(ui.model.editSources[0].controlId, 70u);
}

} // namespace
} // namespace zelvan::test
