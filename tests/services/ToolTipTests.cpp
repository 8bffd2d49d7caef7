#include "framework/core/services/ToolTip.h"
#include "framework/core/services/ToolTipManager.h"
#include "tests/support/Desktop.h"

#include <gmock/gmock.h>

namespace zelvan::test
{
namespace
{

class WatchedToolTip : public CToolTip
{
public:
    int messages = 0;
    int relayed = 0;

private:
    MessageResult OnMessage(const Message& message) override
    {
        ++messages;
        relayed += message.id == TTM_RELAYEVENT;
        return NotHandled;
    }
};

class ToolTips : public testing::Test
{
protected:
    ToolTips() { toolTip.Create(top.Hwnd()); }

    HWND AddIcon() const
    {
        return CreateChild({.parent = top.Hwnd(),
                            .className = WC_STATICW,
                            .style = WS_CHILD | WS_VISIBLE | SS_NOTIFY,
                            .bounds = RectAt(20, 20, 16, 16)});
    }

    LRESULT ToolCount() const { return Send(toolTip.Hwnd(), TTM_GETTOOLCOUNT); }

    std::wstring TextOf(HWND window) const
    {
        wchar_t text[80] = {};
        TTTOOLINFOW info{.cbSize = TTTOOLINFOW_V2_SIZE,
                         .hwnd = top.Hwnd(),
                         .uId = reinterpret_cast<UINT_PTR>(window),
                         .lpszText = text};
        Send(toolTip.Hwnd(), TTM_GETTEXTW, std::size(text), &info);
        return text;
    }

    int TimesRelayed(HWND window, UINT message)
    {
        PumpMessages();
        toolTip.relayed = 0;
        PostMessageW(window, message, 0, 0);
        PumpMessages();
        return toolTip.relayed;
    }

    TopWindow top;
    HWND icon = AddIcon();
    WatchedToolTip toolTip;
};

TEST_F(ToolTips, AWindowHasOneTextAndOnlyChangesAreSent)
{
    toolTip.AddTool(icon, L"Modified");
    toolTip.AddTool(icon, L"Out of range");
    EXPECT_EQ(ToolCount(), 1);
    EXPECT_EQ(TextOf(icon), L"Out of range");

    toolTip.messages = 0;
    toolTip.AddTool(icon, L"Out of range");
    toolTip.AddTool(nullptr, L"No window");
    toolTip.RemoveTool(AddIcon());
    EXPECT_EQ(toolTip.messages, 0);

    toolTip.RemoveTool(icon);
    EXPECT_EQ(ToolCount(), 0);
    toolTip.AddTool(icon, L"Out of range");
    EXPECT_EQ(TextOf(icon), L"Out of range");
}

TEST_F(ToolTips, ToolsOfDestroyedWindowsDoNotPileUp)
{
    toolTip.AddTool(icon, L"Stays");
    for (int i = 0; i < 30; ++i)
    {
        const UniqueWindow passing{AddIcon()};
        toolTip.AddTool(passing.get(), L"Goes");
    }
    EXPECT_LE(ToolCount(), 4);
    EXPECT_EQ(TextOf(icon), L"Stays");
}

TEST_F(ToolTips, BalloonsNeedBrowserVersion5)
{
    constexpr wchar_t Machine[] = L"Software\\ZelvanToolTipTest";
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyW(HKEY_CURRENT_USER, Machine, &key), ERROR_SUCCESS);
    const UniqueRegistryKey machine{key};
    RegOverridePredefKey(HKEY_LOCAL_MACHINE, key);

    const std::pair<std::wstring, bool> cases[] = {
        {L"4.72.3110", false}, {L"5.0", true}, {L"11", true}, {L"", false}, {L"new.9", false}};
    for (const auto& [version, balloon] : cases)
    {
        RegSetKeyValueW(key, L"SOFTWARE\\Microsoft\\Internet Explorer", L"Version", REG_SZ, version.c_str(),
                        (version.size() + 1) * sizeof(wchar_t));
        CToolTip created;
        EXPECT_TRUE(created.Create(top.Hwnd()));
        EXPECT_EQ(HasStyle(created.Hwnd(), TTS_BALLOON), balloon) << version;
    }

    RegOverridePredefKey(HKEY_LOCAL_MACHINE, nullptr);
    RegDeleteTreeW(HKEY_CURRENT_USER, Machine);
}

class ToolTipRelay : public ToolTips
{
protected:
    ToolTipRelay()
    {
        CToolTipManager::InstallToolTipHook();
        CToolTipManager::AddToolTip(top.Hwnd(), toolTip);
    }
    ~ToolTipRelay() override { CToolTipManager::UninstallToolTipHook(); }
};

TEST_F(ToolTipRelay, HoveringShowsTheTipAndRemovingTheToolTakesItDown)
{
    toolTip.AddTool(icon, L"Out of range");
    Send(toolTip.Hwnd(), TTM_SETDELAYTIME, TTDT_INITIAL, 1);
    const RECT place = ScreenRect(icon);
    SetCursorPos(place.left + 5, place.top + 5);
    mouse_event(MOUSEEVENTF_MOVE, 1, 1, 0, 0);
    EXPECT_TRUE(PumpUntil([&] { return IsWindowVisible(toolTip.Hwnd()); }));

    toolTip.RemoveTool(icon);
    EXPECT_FALSE(IsWindowVisible(toolTip.Hwnd()));
    SetCursorPos(0, 0);
}

TEST_F(ToolTipRelay, OnlyMouseMessagesOfTheOwnersDescendantsAreRelayed)
{
    EXPECT_EQ(TimesRelayed(icon, WM_MOUSEMOVE), 1);
    EXPECT_EQ(TimesRelayed(icon, WM_XBUTTONDBLCLK), 1);
    EXPECT_EQ(TimesRelayed(icon, WM_NCMOUSEMOVE), 0);
    EXPECT_EQ(TimesRelayed(icon, WM_KEYUP), 0);
    EXPECT_EQ(TimesRelayed(top.Hwnd(), WM_MOUSEMOVE), 0);

    EXPECT_FALSE(CToolTipManager::AddToolTip(icon, toolTip));
    EXPECT_EQ(TimesRelayed(icon, WM_MOUSEMOVE), 1) << "the first owner stays";
    EXPECT_TRUE(CToolTipManager::RemoveToolTip(toolTip));
    EXPECT_EQ(TimesRelayed(icon, WM_MOUSEMOVE), 0);
}

TEST_F(ToolTipRelay, TheHookEndsWithItsLastUserAndTheTooltipsStayForTheNext)
{
    ASSERT_TRUE(CToolTipManager::InstallToolTipHook());
    CToolTipManager::UninstallToolTipHook();
    EXPECT_EQ(TimesRelayed(icon, WM_MOUSEMOVE), 1);

    CToolTipManager::UninstallToolTipHook();
    CToolTipManager::UninstallToolTipHook();
    EXPECT_EQ(TimesRelayed(icon, WM_MOUSEMOVE), 0);
    EXPECT_FALSE(CToolTipManager::AddToolTip(top.Hwnd(), toolTip)) << "it is still registered";

    CToolTipManager::InstallToolTipHook();
    CToolTipManager::InstallToolTipHook();
    CToolTipManager::UninstallToolTipHook();
    EXPECT_EQ(TimesRelayed(icon, WM_MOUSEMOVE), 1) << "the release too many did not count";
}

TEST_F(ToolTipRelay, ADestroyedToolTipLeavesTheRelayAndTakesItsWindowAlong)
{
    std::optional<CToolTip> passing{std::in_place};
    ASSERT_TRUE(passing->Create(icon));
    const HWND window = passing->Hwnd();
    CToolTipManager::AddToolTip(icon, *passing);

    passing.emplace(); // a new one at the same address
    EXPECT_FALSE(IsWindow(window));
    EXPECT_FALSE(CToolTipManager::RemoveToolTip(*passing));
}

} // namespace
} // namespace zelvan::test
