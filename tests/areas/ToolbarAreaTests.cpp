/*
 * Exercises the toolbar with checked, push and disabled buttons, and with images from icons, files
 * and resources. Clicks are posted to the toolbar and arrive as actions in the model, while
 * tooltips, counts and colours are read from the control. The last tests remove buttons
 * repeatedly, and from within the click that they are handling.
 */
#include "framework/core/services/SharedIcons.h"
#include "tests/areas/AreaSupport.h"

namespace zelvan::test
{
namespace
{

using enum EToolbarButtonStyle;

struct ToolbarArea : testing::Test
{
    HostedUI ui;
    CToolbarArea& area = ui.ToolbarArea();
    const HWND toolbar = area.Hwnd();

    void Add(int commandId, EToolbarButtonStyle style, std::wstring_view text = {})
    {
        area.AddIconButton(commandId, CSharedIcons::GetIcon(ICON_NAVIGATION_TREE), style, text);
    }

    RECT BoundsOf(int commandId) const
    {
        RECT bounds{};
        // TB_GETRECT takes the command id, not the position, so separators and the order of
        // buttons do not matter.
        Send(toolbar, TB_GETRECT, commandId, &bounds);
        return bounds;
    }

    void ClickButton(int commandId) const
    {
        const RECT bounds = BoundsOf(commandId);
        // Both messages are queued before either is handled, so the release is already on its way
        // when the press is processed. No real cursor is involved.
        PostMessageW(toolbar, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(bounds.left + 8, bounds.top + 8));
        PostMessageW(toolbar, WM_LBUTTONUP, 0, MAKELPARAM(bounds.left + 8, bounds.top + 8));
        PumpMessages();
    }

    COLORREF ColorOf(int commandId, int x) const
    {
        const RECT bounds = BoundsOf(commandId);
        return PixelAt(toolbar, {bounds.left + x, bounds.top + 10});
    }

    // Asks the way the toolbar's tooltip does.
    std::wstring TooltipOf(int commandId) const
    {
        const auto tooltip = reinterpret_cast<HWND>(Send(toolbar, TB_GETTOOLTIPS));
        NMTTDISPINFOW info{.hdr = {tooltip, static_cast<UINT_PTR>(commandId), TTN_GETDISPINFOW}};
        // As with a real tooltip, the pointer starts at the structure's own buffer of 80
        // characters. The handler may fill that buffer or set the pointer to a longer text;
        // reading lpszText covers both.
        info.lpszText = info.szText;
        Send(toolbar, WM_NOTIFY, commandId, &info);
        return info.lpszText;
    }
};

TEST_F(ToolbarArea, ClicksTellTheStateAfterwards)
{
    Add(0, Push);
    Add(1, Checked);
    area.AddSeparator();
    Add(2, Unchecked);
    Add(3, DisabledPush);

    // Button 1 starts checked, so its two clicks report unchecked and then checked. Button 3 is
    // disabled and reports nothing.
    for (const int commandId : {1, 1, 2, 0, 3})
        ClickButton(commandId);

    EXPECT_THAT(ui.model.actions, ElementsAre(Action{1, L"", eActionUnchecked}, Action{1, L"", eActionChecked},
                                              Action{2, L"", eActionChecked}, Action{0, L"", eActionPush}));
}

TEST_F(ToolbarArea, StaysWhereItIsPlacedAndHasRoomForItsButtons)
{
    Add(1, Push);
    // Asks the control to size itself, after which it must still lie where the layout put it,
    // below the identification area.
    Send(toolbar, TB_AUTOSIZE);

    EXPECT_EQ(Bounds(toolbar), RectAt(0, ui.IdentificationArea().GetHeight(), 800, area.GetHeight()));
    EXPECT_LE(BoundsOf(1).bottom, ClientRect(toolbar).bottom);
}

TEST_F(ToolbarArea, TooltipIsTheButtonsTextUnlessItIsDisabled)
{
    // 255 characters pass unchanged; of 256, the first 255 remain, followed by three dots.
    const std::wstring longest(255, L'x');
    Add(1, Push, longest);
    Add(2, Push, longest + L"y");
    EXPECT_EQ(TooltipOf(1), longest);
    EXPECT_EQ(TooltipOf(2), longest + L"...");

    area.EnableButton(1, false);
    EXPECT_EQ(TooltipOf(1), L"This button is currently disabled!");
    // An id without a button gives an empty text, not an error.
    EXPECT_EQ(TooltipOf(9), L"");
}

TEST_F(ToolbarArea, AnImageThatDoesNotLoadAddsNoButton)
{
    area.AddFileButton(1, L"missing.bmp", Push, L"");
    area.AddResourceButton(2, 999, Push, L"");
    area.AddIconButton(3, nullptr, Push, L"");

    EXPECT_EQ(Send(toolbar, TB_BUTTONCOUNT), 0);
}

TEST_F(ToolbarArea, RebuildingLeavesNothingBehindAndTheOtherButtonsAsTheyWere)
{
    Add(10, Checked, L"Tree");
    area.AddFileButton(1, BitmapFile{{32, 30}, RGB(0, 0, 0), Blue}.Path(), Push, L"File");
    area.AddSeparator();
    area.AddResourceButton(2, RedBitmapId, Push, L"Resource");

    for (int round = 0; round < 20; ++round)
    {
        area.RemoveButton(10);
        // In the first round there is no button 11 yet, so removing an unknown id must be
        // harmless.
        area.RemoveButton(11);
        Add(10, Checked, L"Tree");
        Add(11, Push, L"Print " + std::to_wstring(round));
    }

    // Buttons 10, 1, 2 and 11 and the separator make 5. The separator has no image, so 4 images
    // remain after 20 rounds, with none left over from removed buttons.
    EXPECT_EQ(Send(toolbar, TB_BUTTONCOUNT), 5);
    EXPECT_EQ(ImageList_GetImageCount(reinterpret_cast<HIMAGELIST>(Send(toolbar, TB_GETIMAGELIST))), 4);
    EXPECT_THAT((std::array{TooltipOf(1), TooltipOf(2), TooltipOf(10), TooltipOf(11)}),
                ElementsAre(L"File", L"Resource", L"Tree", L"Print 19"));
    // The black left half of the file's image lets the button's face show through; the blue right
    // half is drawn.
    EXPECT_EQ(ColorOf(1, 6), GetSysColor(COLOR_BTNFACE));
    EXPECT_EQ(ColorOf(1, 15), Blue);
    EXPECT_EQ(ColorOf(2, 15), Red);
}

TEST_F(ToolbarArea, AButtonMayGoInsideItsOwnClick)
{
    Add(1, Checked);
    // The button disappears while its own action is being reported, so the code after the event
    // cannot rely on it. Below, the whole toolbar window goes in the same way.
    ui.model.InNextEvent([&] { area.RemoveButton(1); });
    ClickButton(1);
    EXPECT_EQ(Send(toolbar, TB_BUTTONCOUNT), 0);

    Add(1, Checked);
    ui.model.InNextEvent([&] { ui.Close(); });
    ClickButton(1);
    EXPECT_FALSE(IsWindow(toolbar));
}

} // namespace
} // namespace zelvan::test
