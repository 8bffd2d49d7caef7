#pragma once

#include "platform/win/Handle.h"

#include <string_view>

namespace zelvan
{

class INavigationArea;
class ITextResource;

// The context menu of the navigation tree, and what its commands do.
class CPopupHandler
{
public:
    virtual ~CPopupHandler() = default;

    virtual void OnCommand(int commandId, int parameter) = 0;

    // The command id is not 0.
    void AppendItem(std::wstring_view text, int commandId);
    // Opens the menu, and carries out the command that the user chooses.
    void Show(HWND owner, POINT screenPoint);

private:
    UniqueMenu m_menu{CreatePopupMenu()};
};

// Offers to collapse and to expand the whole tree.
class CDefaultPopupHandler : public CPopupHandler
{
public:
    CDefaultPopupHandler(INavigationArea& navigation, const ITextResource& texts);

    void OnCommand(int commandId, int parameter) override;

private:
    INavigationArea& m_navigation;
};

} // namespace zelvan
