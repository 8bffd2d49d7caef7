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
    void OnClick(int commandId);

    void AddBitmapButton(int commandId, UniqueBitmap bitmap, EToolbarButtonStyle style, std::wstring_view text);
    void InsertButton(int commandId, int image, EToolbarButtonStyle style, std::wstring_view text);
    void RemoveImage(int image);
    // Negative when there is no such button.
    int IndexOf(int commandId) const;
    std::optional<TBBUTTON> ButtonAt(int index) const;

    bool m_visible = true;
    int m_height = 0;
    IUIController* m_controller = nullptr;
    const ITextResource* m_texts = nullptr;
    // Every button has an image of its own and, under the same index, a tooltip. The toolbar's string pool would
    // never let go of a text.
    UniqueImageList m_images;
    std::vector<std::wstring> m_tooltips;
    // What the last answer of GetTooltip points to.
    std::wstring m_shownTooltip;
};

} // namespace zelvan
