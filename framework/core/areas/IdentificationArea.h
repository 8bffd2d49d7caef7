#pragma once

#include "framework/core/api/IIdentificationArea.h"
#include "framework/core/api/IInternalUpdateUI.h"
#include "framework/core/services/ToolTip.h"
#include "platform/win/Window.h"

#include <functional>

namespace zelvan
{

// The white header: the device's image, three lines of text, and the company's logo.
class CIdentificationArea : public Window, public IInternalUpdateUI, public IIdentificationArea
{
public:
    ~CIdentificationArea() override;

    bool Create(HWND parent);
    int GetHeight() const { return m_height; }
    void AddTool(HWND window, std::wstring_view text) { m_toolTip.AddTool(window, text); }
    void RemoveTool(HWND window) { m_toolTip.RemoveTool(window); }

    void UpdateUI(long, std::wstring_view) override {}

    void SetDeviceName(std::wstring_view text) override;
    void SetDeviceDescription(std::wstring_view text) override;
    void SetManufacturer(std::wstring_view text) override;
    void SetDeviceImage(HBITMAP bitmap) override { SetFromHandle(m_deviceImage, bitmap); }
    void SetDeviceImageFromResource(WORD resourceId) override { SetFromResource(m_deviceImage, resourceId); }
    void SetDeviceImageFromFile(std::wstring_view path) override { SetFromFile(m_deviceImage, path); }
    void SetLogo(HBITMAP bitmap) override { SetFromHandle(m_logo, bitmap); }
    void SetLogoFromResource(WORD resourceId) override { SetFromResource(m_logo, resourceId); }
    void SetLogoFromFile(std::wstring_view path) override { SetFromFile(m_logo, path); }

protected:
    MessageResult OnMessage(const Message& message) override;

private:
    // A static control and the bitmap that it holds.
    struct Image
    {
        HWND window = nullptr;
        UniqueBitmap bitmap;
    };

    // Makes the bitmap at a size; (0, 0) stands for its own.
    using BitmapSource = std::function<UniqueBitmap(SIZE)>;

    void OnPaint() const;
    MessageResult OnStaticColor(const Message& message) const;
    void OnDestroy();

    void SetFromHandle(Image& image, HBITMAP bitmap);
    void SetFromResource(Image& image, WORD resourceId);
    void SetFromFile(Image& image, std::wstring_view path);
    void SetImage(Image& image, const BitmapSource& source);
    void Layout();

    int m_height = 0;
    // Its window is hidden and only holds the place: the area draws this image itself.
    Image m_deviceImage;
    Image m_logo;
    CToolTip m_toolTip;
};

} // namespace zelvan
