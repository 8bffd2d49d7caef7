#pragma once

#include "framework/core/api/IApplicationView.h"
#include "platform/win/Window.h"

#include <memory>
#include <vector>

namespace zelvan
{

class ITabChangedHandler
{
public:
    virtual ~ITabChangedHandler() = default;

    // Either page may be null.
    virtual void OnTabChanged(IApplicationView* newPage, IApplicationView* oldPage) = 0;
};

// A tab strip that owns a page for each tab and shows the one on top. The pages' windows are its siblings.
class CTabbedControl final : public Window
{
public:
    static constexpr int NoImage = -1;

    // The handler is lent, may be null, and hears only of the user's changes.
    explicit CTabbedControl(ITabChangedHandler* handler) : m_handler{handler} {}
    ~CTabbedControl() override;

    // The style may add TCS_BOTTOM, TCS_VERTICAL or TCS_RIGHT.
    bool Create(HWND parent, DWORD style = 0);

    // The first page comes on top in any case. False when the page, which is kept, got no tab.
    bool AddPage(std::wstring_view text, std::unique_ptr<IApplicationView> page, bool select = false,
                 int image = NoImage, LPARAM data = 0);
    // An index without a page is ignored.
    void SelectPage(int index);

    int GetPageCount() const { return static_cast<int>(m_pages.size()); }
    // Null when there is no such page.
    IApplicationView* GetPage(int index) const;
    IApplicationView* GetCurrentPage() const { return GetPage(m_currentIndex); }

protected:
    MessageResult OnMessage(const Message& message) override;
    MessageResult OnReflected(const Message& message) override;

private:
    void ApplyFont();
    HWND CurrentPageWindow() const;
    RECT DisplayRect() const;
    void PlacePage() const;

    ITabChangedHandler* m_handler;
    std::vector<std::unique_ptr<IApplicationView>> m_pages;
    int m_currentIndex = -1;
    UniqueFont m_font;
};

} // namespace zelvan
