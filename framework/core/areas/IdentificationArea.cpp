#include "framework/core/areas/IdentificationArea.h"

#include "framework/core/api/Resources.h"
#include "framework/core/areas/FitImageSize.h"
#include "framework/core/services/ToolTipManager.h"

#include "platform/win/StaticBitmap.h"
#include <algorithm>

namespace zelvan
{
namespace
{

constexpr int TextLines[] = {IDC_DEVICE_NAME, IDC_DEVICE_DESCRIPTION, IDC_MANUFACTURER};
constexpr int ImageMargin = 3;
constexpr int TextIndent = 20;
constexpr int TextTop = 10;
constexpr int LineSpacing = 4;
constexpr COLORREF BackgroundColor = RGB(255, 255, 255);

HBRUSH BackgroundBrush()
{
    return static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
}

} // namespace

CIdentificationArea::~CIdentificationArea()
{
    DestroyHwnd(); // while OnDestroy can still run
}

bool CIdentificationArea::Create(HWND parent)
{
    if (!CreateDialogHwnd(IDD_IDENTIFICATION_AREA, parent))
        return false;

    constexpr DWORD ImageStyle = WS_CHILD | SS_NOTIFY | SS_BITMAP;
    m_deviceImage.window = CreateChild({.parent = Hwnd(), .className = WC_STATICW, .style = ImageStyle});
    m_logo.window =
        CreateChild({.parent = Hwnd(), .className = WC_STATICW, .style = ImageStyle | WS_VISIBLE | WS_CLIPSIBLINGS});
    for (const int line : TextLines)
        AddStyle(GetDlgItem(Hwnd(), line), SS_NOPREFIX);
    m_height = Height(ScreenRect(Hwnd()));
    Layout();

    if (m_toolTip.Create(Hwnd()))
        CToolTipManager::AddToolTip(Hwnd(), m_toolTip);
    return true;
}

MessageResult CIdentificationArea::OnMessage(const Message& message)
{
    switch (message.id)
    {
    case WM_SIZE: Layout(); return 0;
    case WM_ERASEBKGND: {
        const RECT client = ClientRect(Hwnd());
        FillRect(reinterpret_cast<HDC>(message.wParam), &client, BackgroundBrush());
        return TRUE;
    }
    case WM_CTLCOLORSTATIC: return OnStaticColor(message);
    case WM_PAINT: OnPaint(); return 0;
    case WM_DESTROY: OnDestroy(); return NotHandled;
    default: return ReflectToChild(message);
    }
}

void CIdentificationArea::OnPaint() const
{
    const PaintDC dc{Hwnd()};
    if (!m_deviceImage.bitmap)
        return;

    const UniqueMemoryDC source{CreateCompatibleDC(dc)};
    const SelectedObject selected{source.get(), m_deviceImage.bitmap.get()};
    const SIZE size = BitmapSize(m_deviceImage.bitmap.get());
    const RECT place = Bounds(m_deviceImage.window);
    SetStretchBltMode(dc, HALFTONE);
    StretchBlt(dc, place.left, place.top, Width(place), Height(place), source.get(), 0, 0, size.cx, size.cy, SRCCOPY);
}

MessageResult CIdentificationArea::OnStaticColor(const Message& message) const
{
    if (std::ranges::count(TextLines, GetDlgCtrlID(message.CommandSource())) == 0)
        return NotHandled;

    SetBkColor(reinterpret_cast<HDC>(message.wParam), BackgroundColor);
    return reinterpret_cast<LRESULT>(BackgroundBrush());
}

void CIdentificationArea::OnDestroy()
{
    CToolTipManager::RemoveToolTip(m_toolTip);
    m_toolTip.DestroyHwnd();
    for (Image* image : {&m_deviceImage, &m_logo})
    {
        ReplaceStaticBitmap(image->window, image->bitmap, nullptr);
        image->window = nullptr;
    }
}

void CIdentificationArea::SetDeviceName(std::wstring_view text)
{
    SetText(GetDlgItem(Hwnd(), IDC_DEVICE_NAME), text);
}

void CIdentificationArea::SetDeviceDescription(std::wstring_view text)
{
    SetText(GetDlgItem(Hwnd(), IDC_DEVICE_DESCRIPTION), text);
}

void CIdentificationArea::SetManufacturer(std::wstring_view text)
{
    SetText(GetDlgItem(Hwnd(), IDC_MANUFACTURER), text);
}

void CIdentificationArea::SetFromHandle(Image& image, HBITMAP bitmap)
{
    if (!bitmap)
        return;

    SetImage(image, [&](SIZE size) {
        return UniqueBitmap{static_cast<HBITMAP>(CopyImage(bitmap, IMAGE_BITMAP, size.cx, size.cy, 0))};
    });
}

void CIdentificationArea::SetFromResource(Image& image, WORD resourceId)
{
    SetImage(image, [&](SIZE size) { return LoadBitmapResource(resourceId, size); });
}

void CIdentificationArea::SetFromFile(Image& image, std::wstring_view path)
{
    SetImage(image, [&](SIZE size) { return LoadBitmapFile(path, size); });
}

void CIdentificationArea::SetImage(Image& image, const BitmapSource& source)
{
    if (!Hwnd())
        return;

    UniqueBitmap bitmap = source({});
    const SIZE size = BitmapSize(bitmap.get());
    if (const SIZE fitted = FitImageSize(size, m_height - 2 * ImageMargin); fitted.cy != size.cy)
        bitmap = source(fitted);
    ReplaceStaticBitmap(image.window, image.bitmap, std::move(bitmap));
    Layout();
}

void CIdentificationArea::Layout()
{
    const int width = Width(ClientRect(Hwnd()));
    const SIZE logo = BitmapSize(m_logo.bitmap.get());
    const SIZE device = BitmapSize(m_deviceImage.bitmap.get());
    SetBounds(m_logo.window, RectAt(width - ImageMargin - logo.cx, ImageMargin, logo.cx, logo.cy));
    SetBounds(m_deviceImage.window, RectAt(ImageMargin, ImageMargin, device.cx, device.cy));

    const int textWidth = std::max<int>(0, width - 2 * TextIndent - logo.cx - device.cx);
    const int lineHeight = Height(Bounds(GetDlgItem(Hwnd(), IDC_DEVICE_NAME)));
    int top = TextTop;
    for (const int line : TextLines)
    {
        SetBounds(GetDlgItem(Hwnd(), line), RectAt(device.cx + TextIndent, top, textWidth, lineHeight));
        top += lineHeight + LineSpacing;
    }
    InvalidateRect(Hwnd(), nullptr, TRUE);
}

} // namespace zelvan
