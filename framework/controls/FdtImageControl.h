#pragma once

#include "framework/controls/FdtControlBase.h"
#include "framework/core/events/ActionEvent.h"

namespace zelvan
{

// A bitmap from a file or from this module's resources. With an action id, a click on it raises that action.
// It has no window unless its bitmap loads at Create.
class CFdtImageControl : public Window, public CFdtControlBase
{
public:
    static constexpr std::wstring_view TypeName = L"FdtImageControl";

    CFdtImageControl(ControlId controlId, const ControlSite& site) : CFdtControlBase{controlId, site} {}
    ~CFdtImageControl() override;

    std::wstring GetTypeName() const override { return std::wstring{TypeName}; }
    void SetLabel(std::wstring_view label) override { SetText(Hwnd(), label); }
    // Never throws: a bad attribute ends the update there.
    void Update(const XmlNode& data) override;
    void UpdateEnableState() override;

    // These three take effect at the next LoadBitmap. A path without a drive or a share starts at this module's
    // directory, and the empty one selects the resource.
    void SetImagePath(std::wstring_view path);
    void SetResourceId(int resourceId);
    // The bitmap keeps its own size when either dimension is 0.
    void SetImageSize(SIZE size);
    void SetActionId(int actionId) { m_actionId = actionId; }

    // When it fails, the picture stays as it is.
    bool LoadBitmap();
    bool HasBitmap() const { return m_bitmap != nullptr; }

private:
    void CreateWindows() override;
    MessageResult OnMessage(const Message& message) override;
    MessageResult OnLButtonUp();

    std::wstring m_imagePath;
    WORD m_resourceId = 0;
    SIZE m_imageSize{};
    int m_actionId = ACTION_NONE;
    UniqueBitmap m_bitmap;
};

} // namespace zelvan
