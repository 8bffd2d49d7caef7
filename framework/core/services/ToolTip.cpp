#include "framework/core/services/ToolTip.h"

#include "framework/core/services/ToolTipManager.h"
#include "framework/core/util/Conversions.h"
#include "framework/core/util/GlobalUtilities.h"
#include "framework/core/util/StringUtilities.h"
#include "platform/CallScope.h"
#include "platform/win/ThisModule.h"

namespace zelvan
{
namespace
{

constexpr int MaxTipWidth = 300;

// Balloons came with the common controls that version 5 of the browser installed.
bool SystemHasBalloons()
{
    constexpr unsigned FirstVersionWithBalloons = 5;
    const std::wstring version =
        CGlobalUtilities::ReadRegistryString(HKEY_LOCAL_MACHINE, L"SOFTWARE\\Microsoft\\Internet Explorer", L"Version");
    unsigned major = 0;
    IgnoreFailure([&] { major = CConversions::to_ulong(CStringUtilities::BeforeFirst(version, L"."), 10); });
    return major >= FirstVersionWithBalloons;
}

} // namespace

CToolTip::~CToolTip()
{
    CToolTipManager::RemoveToolTip(*this);
}

bool CToolTip::Create(HWND owner)
{
    if (Hwnd())
        return true;

    m_tools.clear();
    const DWORD style = WS_POPUP | (SystemHasBalloons() ? TTS_BALLOON : 0);
    if (!IsWindow(owner) || !CreateHwnd({.parent = owner, .className = TOOLTIPS_CLASSW, .style = style}))
        return false;

    Send(Hwnd(), TTM_SETMAXTIPWIDTH, 0, MaxTipWidth);
    Send(Hwnd(), TTM_ACTIVATE, TRUE);
    return true;
}

void CToolTip::AddTool(HWND window, std::wstring_view text)
{
    if (!Hwnd() || !IsWindow(window))
        return;

    const HWND parent = GetParent(window);
    if (const auto known = m_tools.find(window); known != m_tools.end())
    {
        if (known->second.parent == parent && known->second.text == text)
            return;
        SendTool(TTM_DELTOOLW, window, known->second);
    }
    SendTool(TTM_ADDTOOLW, window, m_tools[window] = {parent, std::wstring{text}});

    // Sweeping only when the number has doubled keeps the cost per tool constant.
    if (m_tools.size() > 2 * m_toolsAfterLastSweep)
        ForgetDestroyedWindows();
}

void CToolTip::RemoveTool(HWND window)
{
    auto known = m_tools.extract(window);
    if (!known)
        return;

    // The empty text takes down a tip that is showing.
    known.mapped().text.clear();
    SendTool(TTM_UPDATETIPTEXTW, window, known.mapped());
    SendTool(TTM_DELTOOLW, window, known.mapped());
}

void CToolTip::SendTool(UINT message, HWND window, const Tool& tool) const
{
    // The host decides which version of the common controls we get; all of them accept a record of this size.
    TTTOOLINFOW info{.cbSize = TTTOOLINFOW_V2_SIZE,
                     .uFlags = TTF_IDISHWND,
                     .hwnd = tool.parent,
                     .uId = reinterpret_cast<UINT_PTR>(window),
                     .hinst = ThisModule(),
                     .lpszText = const_cast<wchar_t*>(tool.text.c_str())};
    Send(Hwnd(), message, 0, &info);
}

void CToolTip::ForgetDestroyedWindows()
{
    std::erase_if(m_tools, [this](const auto& entry) {
        const auto& [window, tool] = entry;
        if (IsWindow(window))
            return false;
        SendTool(TTM_DELTOOLW, window, tool);
        return true;
    });
    m_toolsAfterLastSweep = m_tools.size();
}

} // namespace zelvan
