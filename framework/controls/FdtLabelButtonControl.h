#pragma once

#include "framework/controls/ActionButtonControl.h"

namespace zelvan
{

// A label, and a push button with a text of its own where other controls have their field.
class CFdtLabelButtonControl : public CActionButtonControl
{
public:
    static constexpr std::wstring_view TypeName = L"FdtLabelButtonControl";

    CFdtLabelButtonControl(ControlId controlId, const ControlSite& site) : CActionButtonControl{controlId, site} {}

    std::wstring GetTypeName() const override { return std::wstring{TypeName}; }
    void Update(const XmlNode& data) override;

    // Makes it a picture button. A file that is no icon leaves it without an image.
    void SetIcon(std::wstring_view iconFile);
    // Makes it a text button again. It keeps its image, which the themed buttons of Windows show beside the text.
    void SetButtonText(std::wstring_view text);

private:
    void CreateWindows() override;
    void SetFaceStyle(DWORD faceStyle);

    UniqueBitmap m_image;
};

} // namespace zelvan
