// The edit model inside the framework's body, for what the control itself has no button for.
#include "extract/EditModel.h"
#include "framework/core/api/PrivateMessages.h"
#include "framework/core/events/ActionEvent.h"
#include "tests/support/HostedUI.h"

#include <gmock/gmock.h>

namespace zelvan::test
{
namespace
{

class ExtractEditModel : public testing::Test
{
protected:
    // The model has to be in place before Init, which is why the control is hosted with init off
    // and each test calls Init itself.
    ExtractEditModel() { ui.control->SetEditModel(&model); }

    bool Act(int id, EActionState state = eActionPush)
    {
        CActionEventImpl event{id};
        event.SetCheckState(state);
        return ui.controller.HandleEvent(event);
    }

    // Declared before ui, so it is destroyed after it and outlives the control that points to it.
    extract::CEditModel model;
    HostedUI ui{{.deferUpdates = true, .init = false}};
};

TEST_F(ExtractEditModel, HandlesItsActionsAndKeepsTheTreeAsTheUserLeftIt)
{
    ASSERT_EQ(ui.Init(), Yes);
    EXPECT_TRUE(ui.controller.IsNavigationHidden());
    EXPECT_FALSE(ui.ToolbarArea().IsVisible());

    EXPECT_TRUE(Act(ACTION_TOGGLE_NAVIGATION, eActionChecked));
    // A rebuild makes the areas anew, and the tree must come back visible because the user had
    // switched it on.
    model.Rebuild();
    EXPECT_TRUE(IsWindowVisible(ui.Tree()));
    EXPECT_EQ(TreeView_GetCount(ui.Tree()), 3u);

    EXPECT_TRUE(Act(ACTION_NO_EFFECT));
    EXPECT_TRUE(Act(ACTION_PRINT));
    MSG request;
    // Printing is only posted as a request, so it is taken from the queue here instead of being
    // carried out.
    EXPECT_TRUE(PeekMessageW(&request, ui.ControlWindow(), UM_PRINT_REQUEST, UM_PRINT_REQUEST, PM_REMOVE));

    ui.dtm->properties[L"Manufacturer"] = Variant{L"Zelvan"};
    ui.Notify(NOTIFY_IDENTIFICATION_CHANGED);
    EXPECT_TRUE(FindText(ui.ControlWindow(), L"Zelvan"));
}

TEST_F(ExtractEditModel, ARebuildWhileAPageIsCreatedMakesNoSecondOne)
{
    // The label is asked for while its page is being made, so the notification calls for a rebuild
    // in the middle of that. Only the first time, or each rebuild would ask for another.
    ui.dtm->answers.getText = [&, first = true](const std::wstring& key) mutable {
        if (key == L"DLV_FILE_LABEL" && std::exchange(first, false))
            ui.Notify(NOTIFY_LAYOUT_CHANGED);
        return key;
    };
    ASSERT_EQ(ui.Init(), Yes);
    // A second page would bring edit fields of its own and raise this count.
    EXPECT_EQ(FindWindows(ui.ControlWindow(), WC_EDITW).size(), 3u);
    EXPECT_TRUE(FindText(ui.ViewWindow(), L"DLV_FILE_LABEL"));
}

TEST_F(ExtractEditModel, CannotStartWithoutTheSecondContext)
{
    ui.dtm->Withhold<IDtmUIContext2>();
    EXPECT_EQ(ui.Init().result, E_FAIL);
    // A control whose start failed must still let itself be released.
    EXPECT_EQ(ui.PrepareToRelease(), Yes);
}

} // namespace
} // namespace zelvan::test
