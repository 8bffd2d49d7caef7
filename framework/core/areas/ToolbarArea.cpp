#include "framework/core/areas/ToolbarArea.h"

#include "framework/core/api/IUIController.h"
#include "framework/core/events/ActionEvent.h"
#include "framework/core/text/ITextResource.h"

#include <algorithm>

namespace zelvan
{
namespace
{

constexpr SIZE ImageSize{16, 15};
constexpr COLORREF TransparentColor = RGB(0, 0, 0);
constexpr int DividerAndMargins = 6;
constexpr size_t MaxTooltipLength = 255;
constexpr int NoText = -1;

std::wstring Shortened(std::wstring_view text)
{
    return std::wstring{text.substr(0, MaxTooltipLength)} + (text.size() > MaxTooltipLength ? L"..." : L"");
}

UniqueImageList CreateImageList()
{
    return UniqueImageList{ImageList_Create(ImageSize.cx, ImageSize.cy, ILC_COLOR32 | ILC_MASK, 4, 4)};
}

// Null for a null bitmap.
UniqueIcon ToIcon(UniqueBitmap bitmap)
{
    const UniqueImageList images = CreateImageList();
    if (!bitmap || ImageList_AddMasked(images.get(), bitmap.get(), TransparentColor) < 0)
        return nullptr;
    return UniqueIcon{ImageList_GetIcon(images.get(), 0, ILD_NORMAL)};
}

BYTE InitialState(EToolbarButtonStyle style)
{
    switch (style)
    {
    case EToolbarButtonStyle::Checked: return TBSTATE_ENABLED | TBSTATE_CHECKED;
    case EToolbarButtonStyle::Unchecked:
    case EToolbarButtonStyle::Push: return TBSTATE_ENABLED;
    default: return 0;
    }
}

bool IsSeparator(const TBBUTTON& button)
{
    return button.fsStyle & BTNS_SEP;
}

} // namespace

CToolbarArea::~CToolbarArea()
{
    DestroyHwnd(); // before the image list that it draws from
}

bool CToolbarArea::Create(HWND parent)
{
    // Without the two CCS styles a toolbar moves itself to the top of its parent.
    if (!CreateHwnd({.parent = parent,
                     .className = TOOLBARCLASSNAMEW,
                     .style = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | TBSTYLE_TOOLTIPS |
                              CCS_NORESIZE | CCS_NOPARENTALIGN,
                     .exStyle = WS_EX_CONTROLPARENT}))
        return false;

    Send(Hwnd(), TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON));
    m_buttons.clear();
    m_images = CreateImageList();
    Send(Hwnd(), TB_SETIMAGELIST, 0, m_images.get());
    m_height = HIWORD(Send(Hwnd(), TB_GETBUTTONSIZE)) + DividerAndMargins;
    return true;
}

MessageResult CToolbarArea::OnMessage(const Message& message)
{
    // The toolbar may leave its background to the parent, which paints none.
    if (message.id == WM_ERASEBKGND)
    {
        const RECT client = ClientRect(Hwnd());
        return FillRect(reinterpret_cast<HDC>(message.wParam), &client, GetSysColorBrush(COLOR_BTNFACE));
    }
    return message.id == WM_SIZE ? 0 : CommonControl::OnMessage(message);
}

MessageResult CToolbarArea::OnReflected(const Message& message)
{
    if (!message.IsCommand(BN_CLICKED))
        return NotHandled;

    WhenIdle([this, commandId = message.CommandId()] { OnClick(commandId); });
    return 0;
}

void CToolbarArea::OnClick(int commandId)
{
    if (!m_controller)
        return;

    CActionEventImpl event{commandId};
    if (const auto button = ButtonAt(IndexOf(commandId)); button && (button->fsStyle & BTNS_CHECK))
        event.SetCheckState(button->fsState & TBSTATE_CHECKED ? eActionChecked : eActionUnchecked);
    m_controller->HandleEvent(event);
}

void CToolbarArea::AddIconButton(int commandId, HICON icon, EToolbarButtonStyle style, std::wstring_view text)
{
    if (!Hwnd() || !icon)
        return;

    const int image = ImageList_AddIcon(m_images.get(), icon);
    if (image < 0)
        return;

    const bool checks = style == EToolbarButtonStyle::Checked || style == EToolbarButtonStyle::Unchecked;
    const TBBUTTON button{.iBitmap = image,
                          .idCommand = commandId,
                          .fsState = InitialState(style),
                          .fsStyle = static_cast<BYTE>(checks ? BTNS_CHECK : BTNS_BUTTON),
                          .iString = NoText};
    if (Send(Hwnd(), TB_ADDBUTTONSW, 1, &button))
        m_buttons.push_back({commandId, UniqueIcon{CopyIcon(icon)}, Shortened(text)});
    else
        ShowImages();
}

void CToolbarArea::AddResourceButton(int commandId, WORD bitmapId, EToolbarButtonStyle style, std::wstring_view text)
{
    AddIconButton(commandId, ToIcon(LoadBitmapResource(bitmapId, ImageSize)).get(), style, text);
}

void CToolbarArea::AddFileButton(int commandId, std::wstring_view bitmapPath, EToolbarButtonStyle style,
                                 std::wstring_view text)
{
    AddIconButton(commandId, ToIcon(LoadBitmapFile(bitmapPath, ImageSize)).get(), style, text);
}

void CToolbarArea::AddSeparator()
{
    const TBBUTTON separator{.iBitmap = -1, .fsStyle = BTNS_SEP, .iString = NoText};
    Send(Hwnd(), TB_ADDBUTTONSW, 1, &separator);
}

void CToolbarArea::RemoveButton(int commandId)
{
    const int index = IndexOf(commandId);
    const auto button = ButtonAt(index);
    if (!button || !Send(Hwnd(), TB_DELETEBUTTON, index) || IsSeparator(*button))
        return;

    // The toolbar, too, finds the first button of an id.
    if (const auto removed = std::ranges::find(m_buttons, commandId, &Button::commandId); removed != m_buttons.end())
        m_buttons.erase(removed);
    ShowImages();
}

const CToolbarArea::Button* CToolbarArea::FindButton(int commandId) const
{
    const auto button = std::ranges::find(m_buttons, commandId, &Button::commandId);
    return button != m_buttons.end() ? &*button : nullptr;
}

void CToolbarArea::ShowImages()
{
    // Removing or replacing a single image makes Wine lose track of which are translucent.
    ImageList_RemoveAll(m_images.get());
    for (const Button& button : m_buttons)
        ImageList_AddIcon(m_images.get(), button.icon.get());

    for (int index = 0, image = 0; const auto button = ButtonAt(index); ++index)
    {
        if (IsSeparator(*button))
            continue;
        if (button->iBitmap != image)
        {
            const TBBUTTONINFOW info{.cbSize = sizeof info, .dwMask = TBIF_BYINDEX | TBIF_IMAGE, .iImage = image};
            Send(Hwnd(), TB_SETBUTTONINFOW, index, &info);
        }
        ++image;
    }
}

void CToolbarArea::EnableButton(int commandId, bool enable)
{
    Send(Hwnd(), TB_ENABLEBUTTON, commandId, enable);
}

bool CToolbarArea::GetTooltip(int commandId, NMTTDISPINFOW& info)
{
    const auto button = ButtonAt(IndexOf(commandId));
    const Button* shown = FindButton(commandId);
    if (!button || IsSeparator(*button) || !shown)
        return false;

    if (button->fsState & TBSTATE_ENABLED)
        m_shownTooltip = shown->tooltip;
    else
        m_shownTooltip = m_texts ? m_texts->GetTextById(ETextId::ButtonDisabled) : L"";
    info.hinst = nullptr;
    info.lpszText = m_shownTooltip.data();
    return true;
}

int CToolbarArea::IndexOf(int commandId) const
{
    return Hwnd() ? static_cast<int>(Send(Hwnd(), TB_COMMANDTOINDEX, commandId)) : -1;
}

std::optional<TBBUTTON> CToolbarArea::ButtonAt(int index) const
{
    TBBUTTON button{};
    if (index < 0 || !Send(Hwnd(), TB_GETBUTTON, index, &button))
        return std::nullopt;
    return button;
}

} // namespace zelvan
