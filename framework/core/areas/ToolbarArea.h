#pragma once

#include "framework/core/api/IInternalUpdateUI.h"
#include "framework/core/api/IToolbarArea.h"
#include "framework/core/api/IWindowVisibility.h"
#include "platform/win/CommonControl.h"

namespace zelvan
{

class ITextResource;
class IUIController;

// The row of image buttons below the header. Its parent places it, reflects its commands back to it, and passes the
// requests for tooltip texts to GetTooltip.
class CToolbarArea : public CommonControl, public IInternalUpdateUI, public IToolbarArea, public IWindowVisibility
{
public:
    ~CToolbarArea() override;

    bool Create(HWND parent);
    void SetEventSink(IUIController* controller) { m_controller = controller; }
    void SetTextResource(const ITextResource* texts) { m_texts = texts; }
    int GetHeight() const { return m_height; }

    void UpdateUI(long, std::wstring_view) override {}

    void AddIconButton(int commandId, HICON icon, EToolbarButtonStyle style, std::wstring_view text) override;
    void AddResourceButton(int commandId, WORD bitmapId, EToolbarButtonStyle style, std::wstring_view text) override;
    void AddFileButton(int commandId, std::wstring_view bitmapPath, EToolbarButtonStyle style,
                       std::wstring_view text) override;
    void RemoveButton(int commandId) override;
    void EnableButton(int commandId, bool enable) override;
    void AddSeparator() override;
    bool GetTooltip(int commandId, NMTTDISPINFOW& info) override;

    void SetVisible(bool visible) override { m_visible = visible; }
    bool IsVisible() const override { return m_visible; }

protected:
    MessageResult OnMessage(const Message& message) override;
    MessageResult OnReflected(const Message& message) override;

private:
    // What a button shows. The text is not in the toolbar's string pool, which would never let go of it.
    struct Button
    {
        int commandId;
        UniqueIcon icon;
        std::wstring tooltip;
    };

    void OnClick(int commandId);

    const Button* FindButton(int commandId) const;
    // Fills the image list from m_buttons anew, and gives each button the image of its place there.
    void ShowImages();
    // Negative when there is no such button.
    int IndexOf(int commandId) const;
    std::optional<TBBUTTON> ButtonAt(int index) const;

    bool m_visible = true;
    int m_height = 0;
    IUIController* m_controller = nullptr;
    const ITextResource* m_texts = nullptr;
    UniqueImageList m_images;
    // One for each button but the separators, in the order of the toolbar.
    std::vector<Button> m_buttons;
    // What the last answer of GetTooltip points to.
    std::wstring m_shownTooltip;
};

} // namespace zelvan
