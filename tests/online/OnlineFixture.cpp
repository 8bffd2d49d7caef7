#include "tests/online/OnlineFixture.h"

#include "framework/core/events/ActionEvent.h"
#include "tests/support/Tooltips.h"

namespace zelvan::test
{

std::wstring OnlineFixture::FieldXml(const std::wstring& tag)
{
    return L"<FdtTextControl tag=\"" + tag + L"\" label=\"Field " + tag + L"\"/>";
}

std::wstring OnlineFixture::ButtonXml(const std::wstring& label, int actionId)
{
    return L"<FdtButtonControl tag='" + label + L"' label='" + label + L"' actionId='" + std::to_wstring(actionId) +
           L"'/>";
}

OnlineFixture::OnlineFixture()
{
    dtm.properties[L"IsIdentityCheckNeeded"] = Variant{L"0"};
    dtm.properties[L"IsConsistencyUploadNeeded"] = Variant{L"false"};
    SetControls(FieldXml(L"1") + ButtonXml(L"Calibrate") + ButtonXml(L"Quit", ACTION_CLOSE));
}

void OnlineFixture::Start()
{
    ASSERT_TRUE(ui.Start());
    dtm.calls.clear();
}

void OnlineFixture::Notify(long id, std::wstring_view text)
{
    EXPECT_EQ(dtm.Notify(id, text), S_OK);
    PumpMessages();
}

void OnlineFixture::SetControls(const std::wstring& controls)
{
    // Changes just what the DTM would answer. A control that is already running shows it after
    // NOTIFY_LAYOUT_CHANGED.
    dtm.layout =
        LayoutXml(EntryXml(1, L"First") + EntryXml(2, L"Second"), ViewXml(1, controls) + ViewXml(2, FieldXml(L"2")));
}

Texts OnlineFixture::TakeCalls(std::initializer_list<standins::DtmOperation> operations)
{
    for (standins::DtmCall& call : dtm.calls)
    {
        // This alters the logged calls themselves, which does no harm as the log is emptied below.
        std::erase_if(call.arguments, [](const std::wstring& text) { return text.starts_with(L"<ListOfControls"); });
        std::erase(call.arguments, L"ZelvanOnline.UICtrl");
    }
    const Texts log = dtm.Log(operations);
    dtm.calls.clear();
    return log;
}

HWND OnlineFixture::Find(std::wstring_view className, size_t index) const
{
    auto windows = FindWindows(ui.ControlWindow(), className);
    std::erase_if(windows, [](HWND window) { return !IsWindowVisible(window); });
    return windows.at(index);
}

Texts OnlineFixture::Errors() const
{
    Texts errors;
    for (const HWND window : FindWindows(ui.ControlWindow(), WC_STATICW))
    {
        if (const std::wstring tooltip = IsWindowVisible(window) ? TooltipOf(window) : L""; !tooltip.empty())
            errors.push_back(tooltip);
    }
    return errors;
}

void OnlineFixture::SelectPage(int number)
{
    HTREEITEM item = TreeView_GetRoot(Tree());
    // Page 1 leaves the loop at once. The number must not exceed the entries, or the selection
    // gets a null item.
    while (--number > 0)
        item = TreeView_GetNextVisible(Tree(), item);
    TreeView_SelectItem(Tree(), item);
    PumpMessages();
}

void OnlineFixture::Enter(std::wstring_view text, size_t field)
{
    ReplaceText(Find(WC_EDITW, field), text);
    // Return finishes the edit; after ReplaceText alone it is still pending.
    PressKey(VK_RETURN);
}

void OnlineFixture::ClickTool(int actionId)
{
    RECT bounds{};
    // TB_GETRECT takes the command id, not the position. The click lands 8 pixels inside the
    // button's upper left corner.
    Send(Toolbar(), TB_GETRECT, actionId, &bounds);
    const LPARAM point = MAKELPARAM(bounds.left + 8, bounds.top + 8);
    PostMessageW(Toolbar(), WM_LBUTTONDOWN, MK_LBUTTON, point);
    PostMessageW(Toolbar(), WM_LBUTTONUP, 0, point);
    PumpMessages();
}

} // namespace zelvan::test
