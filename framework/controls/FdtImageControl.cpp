#include "framework/controls/FdtImageControl.h"

#include "framework/core/api/IUIController.h"
#include "framework/core/util/Conversions.h"
#include "framework/core/util/GlobalUtilities.h"
#include "framework/core/util/StringUtilities.h"
#include "platform/CallScope.h"
#include "platform/win/Focus.h"
#include "platform/win/StaticBitmap.h"
#include "platform/win/ThisModule.h"

namespace zelvan
{
namespace
{

// A drive (C:\...) or a share (\\server\share\...) makes a path absolute.
bool IsAbsolute(std::wstring_view path)
{
    const auto isSeparator = [](wchar_t c) { return c == L'\\' || c == L'/'; };
    return path.find(L':') != path.npos || (path.size() >= 2 && isSeparator(path[0]) && isSeparator(path[1]));
}

} // namespace

CFdtImageControl::~CFdtImageControl()
{
    ReplaceStaticBitmap(Hwnd(), m_bitmap, nullptr);
}

void CFdtImageControl::CreateWindows()
{
    if (!LoadBitmap())
        return;
    CreateField(*this, {.className = WC_STATICW, .style = WS_CHILD | WS_VISIBLE | SS_NOTIFY | SS_BITMAP});
    Send(Hwnd(), STM_SETIMAGE, IMAGE_BITMAP, m_bitmap.get());
}

void CFdtImageControl::SetImagePath(std::wstring_view path)
{
    if (path.empty() || IsAbsolute(path))
        m_imagePath = path;
    else
        m_imagePath = CStringUtilities::Join(CGlobalUtilities::GetModuleDirectory(ThisModule()), path, L"\\");
}

void CFdtImageControl::SetResourceId(int resourceId)
{
    m_resourceId = LOWORD(resourceId);
    SetImagePath({});
}

void CFdtImageControl::SetImageSize(SIZE size)
{
    m_imageSize = size.cx != 0 && size.cy != 0 ? size : SIZE{};
}

bool CFdtImageControl::LoadBitmap()
{
    UniqueBitmap bitmap =
        m_imagePath.empty() ? LoadBitmapResource(m_resourceId, m_imageSize) : LoadBitmapFile(m_imagePath, m_imageSize);
    if (!bitmap)
        return false;
    ReplaceStaticBitmap(Hwnd(), m_bitmap, std::move(bitmap));
    return true;
}

void CFdtImageControl::Update(const XmlNode& data)
{
    IgnoreFailure([&] {
        ReadAvailable(data);
        ReadSemanticError(data);
        ReadRefreshing(data);
        ReadEnabled(data);
        ReadModified(data);
        SetImageSize({CConversions::to_int(data.Attribute(L"width", L"0")),
                      CConversions::to_int(data.Attribute(L"height", L"0"))});
        if (const auto path = data.Attribute(L"imagePath"))
            SetImagePath(*path);
        else if (const auto resourceId = data.Attribute(L"resourceId"))
            SetResourceId(CConversions::to_int(*resourceId));
        else
            return;
        LoadBitmap();
    });
}

void CFdtImageControl::UpdateEnableState()
{
    SetEnabled(Hwnd(), IsEnabled(), NextFocus());
}

MessageResult CFdtImageControl::OnMessage(const Message& message)
{
    switch (message.id)
    {
    case WM_LBUTTONUP: return OnLButtonUp();
    case WM_DESTROY: ReplaceStaticBitmap(Hwnd(), m_bitmap, nullptr); return NotHandled;
    default: return NotHandled;
    }
}

MessageResult CFdtImageControl::OnLButtonUp()
{
    if (!m_controller || m_actionId == ACTION_NONE)
        return NotHandled;
    CActionEventImpl event{m_actionId};
    m_controller->HandleEvent(event);
    return 0;
}

} // namespace zelvan
