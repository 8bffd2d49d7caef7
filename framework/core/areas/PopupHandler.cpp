#include "framework/core/areas/PopupHandler.h"

#include "framework/core/api/INavigationArea.h"
#include "framework/core/text/ITextResource.h"

namespace zelvan
{
namespace
{

constexpr int CollapseCommand = 100;
constexpr int ExpandCommand = 101;

} // namespace

void CPopupHandler::AppendItem(std::wstring_view text, int commandId)
{
    AppendMenuW(m_menu.get(), MF_STRING, commandId, std::wstring{text}.c_str());
}

void CPopupHandler::Show(HWND owner, POINT screenPoint)
{
    // As a WM_COMMAND the choice could not be told from the IDOK and IDCANCEL that Enter and Escape send to the owner.
    const int chosen =
        TrackPopupMenu(m_menu.get(), TPM_RIGHTBUTTON | TPM_RETURNCMD, screenPoint.x, screenPoint.y, 0, owner, nullptr);
    if (chosen != 0)
        OnCommand(chosen, 0);
}

CDefaultPopupHandler::CDefaultPopupHandler(INavigationArea& navigation, const ITextResource& texts)
    : m_navigation{navigation}
{
    AppendItem(texts.GetTextById(ETextId::Collapse), CollapseCommand);
    AppendItem(texts.GetTextById(ETextId::Expand), ExpandCommand);
}

void CDefaultPopupHandler::OnCommand(int commandId, int)
{
    if (commandId == ExpandCommand)
        m_navigation.ExpandAll();
    else
        m_navigation.CollapseAll();
}

} // namespace zelvan
