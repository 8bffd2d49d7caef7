/*
 * Hosts a dialog of the application in two views in turn and checks that the controller, not a
 * view, decides how long it lives. The test double appends a word to a string when it is shown,
 * closed or deleted, so the string gives both the number and the order of these calls. The string
 * is declared before the user interface, because the dialog still writes to it while that is torn
 * down.
 */
#include "framework/controls/FdtCustomDialogControl.h"
#include "tests/support/HostedUI.h"

#include <gmock/gmock.h>

namespace zelvan::test
{
namespace
{

// Writes down when it is shown, closed and deleted.
class Dialog : public ICustomDialog, public Window
{
public:
    Dialog(HWND parent, std::string& life) : m_life{life}
    {
        // The window starts without WS_VISIBLE and Show only writes a word, so the visibility
        // checked below has to come from the framework.
        CreateHwnd({.parent = parent, .style = WS_CHILD, .bounds = RectAt(0, 0, 200, 100)});
    }
    ~Dialog() override { m_life += "deleted "; }

    HWND GetWindow() const override { return Hwnd(); }
    bool IsOpen() const override { return true; }
    void Show() override { m_life += "shown "; }
    void Close() override { m_life += "closed "; }
    void UpdateUI(long, std::wstring_view) override {}
    void AttachView(IApplicationView& view) override { Reparent(view.GetWindow()); }
    void Reparent(HWND parent) override { SetParent(Hwnd(), parent); }

private:
    std::string& m_life;
};

const std::wstring Item = L"<FdtCustomDialogControl tag='7'/>";
const std::wstring Button = L"<FdtButtonControl/>";

TEST(CustomDialog, MovesFromViewToViewAndOutlivesThemUntilShutdown)
{
    std::string life;
    HostedUI ui;
    auto dialog = std::make_unique<Dialog>(ui.controller.GetViewParentWindow(), life);
    const HWND window = dialog->Hwnd();
    ui.controller.RegisterCustomDialog(7, std::move(dialog));

    const auto expectIn = [&](ViewId viewId, int top) {
        ui.controller.ShowView(viewId);
        EXPECT_EQ(GetParent(window), ui.controller.GetView(viewId)->GetWindow());
        EXPECT_EQ(Bounds(window), RectAt(22, top, 200, 100));
        EXPECT_TRUE(IsWindowVisible(window));
    };
    ui.LoadLayout(LayoutXml(EntryXml(1, L"First") + EntryXml(2, L"Second"),
                            ViewXml(1, Item + Button) + ViewXml(2, Button + Item)));
    expectIn(1, 20);
    // The dialog stands first in view 1, so the button follows at 20 + 100 + a gap of 8 = 128. In
    // view 2 the button comes first and pushes the dialog down to 52.
    EXPECT_EQ(Bounds(ui.Find(WC_BUTTONW)).top, 128);
    expectIn(2, 52);
    expectIn(1, 20);

    // Windows destroys child windows with their parent, so the dialog must be back under the
    // common parent before the view's window goes.
    ui.controller.DestroyViewById(1);
    EXPECT_EQ(GetParent(window), ui.controller.GetViewParentWindow());
    expectIn(2, 52);
    // Four calls of ShowView have left two entries: returning to a view that was shown before does
    // not call Show again.
    EXPECT_EQ(life, "shown shown ");

    ui.Close();
    EXPECT_FALSE(IsWindow(window));
    EXPECT_EQ(life, "shown shown closed deleted ");
}

TEST(CustomDialog, WithoutItsDialogTheItemTakesNoRoom)
{
    HostedUI ui;
    ui.ShowControls(Item);
    const auto& item = ui.Control<CFdtCustomDialogControl>(L"");
    // The tag gives the id under which a dialog is looked up. Nothing is registered for 7 here.
    EXPECT_EQ(item.GetControlId(), 7u);
    EXPECT_EQ(item.GetSize(), SIZE{});
    EXPECT_EQ(item.GetPosition(), POINT{});
    EXPECT_ANY_THROW(ui.ShowControls(L"<FdtCustomDialogControl tag='seven'/>"));
}

} // namespace
} // namespace zelvan::test
