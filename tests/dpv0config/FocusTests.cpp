// Where the focus goes when the control gets it back.
#include "tests/dpv0config/ConfigurationFixture.h"

namespace zelvan::test
{
namespace
{

// The frame's close box asks, in a message box over the frame, whether the typed value may go. After No the focus is
// back in the field where the user typed, and not on the first row, where an arrow key would choose another module.
TEST(DPV0Focus, AfterNoToTheCloseQuestionTheFocusIsBackInTheField)
{
    ConfigurationUI ui;
    ui.dtm->answers.askUser = [&](long, const std::wstring&, const std::wstring&, long) {
        return long{AnswerMessageBox(ui.Hwnd(), IDNO)};
    };
    ASSERT_TRUE(ui.Start());
    ReplaceText(ui.Field(), L"60");

    PressKey(VK_F4, VK_MENU);
    EXPECT_EQ(ui.dtm->Count("AskUser"), 1u);
    ASSERT_TRUE(ui.Hwnd());
    EXPECT_EQ(GetFocus(), ui.Field());
    PressKey(VK_TAB);
    EXPECT_EQ(GetFocus(), ui.Ok());
}

} // namespace
} // namespace zelvan::test
