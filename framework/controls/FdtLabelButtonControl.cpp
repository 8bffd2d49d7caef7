#include "framework/controls/FdtLabelButtonControl.h"

#include "framework/core/services/SharedIcons.h"

namespace zelvan
{
namespace
{

// The styles that say what stands on a button's face: BS_ICON, BS_BITMAP and the two bits below them.
constexpr DWORD FaceStyles = 0xF0;

// A copy; null for a null icon.
UniqueBitmap ColourBitmapOf(HICON icon)
{
    ICONINFO parts{};
    if (!GetIconInfo(icon, &parts))
        return nullptr;
    DeleteObject(parts.hbmMask);
    return UniqueBitmap{parts.hbmColor};
}

} // namespace

void CFdtLabelButtonControl::CreateWindows()
{
    CreateLabel();
    CreatePushButton(FieldBounds());
}

void CFdtLabelButtonControl::Update(const XmlNode& data)
{
    CActionButtonControl::Update(data);
    if (const auto text = data.Attribute(L"buttonText"))
        SetButtonText(*text);
}

void CFdtLabelButtonControl::SetIcon(std::wstring_view iconFile)
{
    SetFaceStyle(BS_BITMAP);
    UniqueBitmap image = ColourBitmapOf(CSharedIcons::ReplaceIconFromFile(iconFile, ICON_LABEL_BUTTON));
    Send(Hwnd(), BM_SETIMAGE, IMAGE_BITMAP, image.get());
    m_image = std::move(image);
}

void CFdtLabelButtonControl::SetButtonText(std::wstring_view text)
{
    SetFaceStyle(BS_TEXT);
    SetText(Hwnd(), text);
}

// Not with BM_SETSTYLE, which may change no more than the kind of button.
void CFdtLabelButtonControl::SetFaceStyle(DWORD faceStyle)
{
    const DWORD style = GetWindowLongW(Hwnd(), GWL_STYLE);
    if ((style & FaceStyles) == faceStyle)
        return;
    SetWindowLongW(Hwnd(), GWL_STYLE, (style & ~FaceStyles) | faceStyle);
    Repaint(Hwnd());
}

} // namespace zelvan
