#pragma once

#include "framework/core/api/IActionArea.h"
#include "framework/core/api/IInternalUpdateUI.h"
#include "framework/core/api/IWindowVisibility.h"
#include "framework/core/services/AtlButtonBase.h"
#include "platform/win/Focus.h"
#include "platform/win/Window.h"

#include <variant>
#include <vector>

namespace zelvan
{

class IUIController;

// The strip of push buttons at the bottom, with a logo or a caption at its left end.
class CActionArea : public Window, public IInternalUpdateUI, public IActionArea, public IWindowVisibility
{
public:
    bool Create(HWND parent);
    void SetEventSink(IUIController* controller) { m_controller = controller; }
    int GetHeight() const { return m_height; }

    void UpdateUI(long, std::wstring_view) override {}

    void EnableAction(int actionId, bool enable) override;
    void EnableAllActions(bool enable) override;
    bool AddAction(int actionId, std::wstring_view text, EActionAlignment alignment, const RECT& bounds) override;
    bool AddActionDefaultSize(int actionId, std::wstring_view text, EActionAlignment alignment) override;
    bool RemoveAction(int actionId) override;
    bool SetLogo(std::wstring_view bitmapPath) override;
    bool SetCaption(std::wstring_view text, const LOGFONTW& font, COLORREF color) override;
    void RemoveAllActions() override;
    bool SetActionText(std::wstring_view text, int actionId) override;

    void SetVisible(bool visible) override { m_visible = visible; }
    bool IsVisible() const override { return m_visible; }

protected:
    MessageResult OnMessage(const Message& message) override;

private:
    struct ActionEntry
    {
        int actionId;
        EActionAlignment alignment;
        std::unique_ptr<CAtlButtonBase> button;
    };

    struct Caption
    {
        std::wstring text;
        UniqueFont font;
        COLORREF color;
    };

    struct Logo
    {
        UniqueBitmap bitmap;
        COLORREF transparentColor;
    };

    using LeftPart = std::variant<std::monostate, Caption, Logo>;

    void OnClick(HWND button);
    void OnPaint() const;

    // Null when there is no such action.
    HWND ButtonOf(int actionId) const;
    FocusSuccessor NextFocus() const;
    int LeftPartHeight() const;
    void SetLeftPart(LeftPart part, SIZE size);
    void Layout();

    int m_height = 0;
    bool m_visible = true;
    IUIController* m_controller = nullptr;
    std::vector<ActionEntry> m_actions;
    LeftPart m_leftPart;
    RECT m_leftPartBounds{};
};

} // namespace zelvan
