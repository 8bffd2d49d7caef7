#include "framework/core/areas/ActionArea.h"

#include "framework/core/api/Resources.h"
#include "framework/core/areas/FitImageSize.h"
#include "framework/core/areas/HelpRequest.h"
#include "framework/core/events/ActionEvent.h"
#include "platform/CallScope.h"
#include "platform/win/Focus.h"

#include <algorithm>

namespace zelvan
{
namespace
{

constexpr RECT DefaultButtonBounds = RectAt(0, 0, 100, 28);
// Between two buttons, and around the left part.
constexpr int Gap = 10;
constexpr int SpaceAfterLeftPart = 3;
constexpr int CaptionOverhang = 3;

COLORREF CornerColor(HBITMAP bitmap)
{
    const UniqueMemoryDC dc{CreateCompatibleDC(nullptr)};
    const SelectedObject selected{dc.get(), bitmap};
    return GetPixel(dc.get(), 0, 0);
}

// The button may be in the middle of its own click.
void Retire(std::unique_ptr<CAtlButtonBase> button)
{
    button->DestroyHwnd();
    DestroyLater(std::move(button));
}

} // namespace

bool CActionArea::Create(HWND parent)
{
    if (!CreateDialogHwnd(IDD_ACTION_AREA, parent))
        return false;

    AddExStyle(Hwnd(), WS_EX_CONTROLPARENT);
    m_height = Height(ScreenRect(Hwnd()));
    return true;
}

MessageResult CActionArea::OnMessage(const Message& message)
{
    switch (message.id)
    {
    case WM_HELP: RequestHelpOnCurrentView(m_controller, message.Data<HELPINFO>()); return TRUE;
    // A button that goes off with the focus, where no field can take it, leaves it with the area: the user's next key
    // presses nothing, and Tab goes on to the first button.
    case WM_SETFOCUS: return 0;
    case WM_PAINT: OnPaint(); return 0;
    case WM_SIZE: Layout(); return 0;
    case WM_DESTROY: RemoveAllActions(); return NotHandled;
    case WM_COMMAND:
        if (message.IsCommand(BN_CLICKED))
            OnClick(message.CommandSource());
        return 0;
    default: return NotHandled;
    }
}

// Buttons are told apart by their windows. The IDOK and IDCANCEL that Enter and Escape send come from none.
void CActionArea::OnClick(HWND button)
{
    const auto action =
        std::ranges::find(m_actions, button, [](const ActionEntry& entry) { return entry.button->Hwnd(); });
    // The click takes the focus first, and a field that commits an error then may have disabled the button.
    if (!m_controller || action == m_actions.end() || !IsWindowEnabled(button))
        return;

    CActionEventImpl event{action->actionId};
    m_controller->HandleEvent(event);
}

bool CActionArea::AddAction(int actionId, std::wstring_view text, EActionAlignment alignment, const RECT& bounds)
{
    if (!Hwnd() || ButtonOf(actionId))
        return false;

    auto button = std::make_unique<CAtlButtonBase>();
    if (!button->CreateButton(Hwnd(), bounds, CAtlButtonBase::DefaultStyle | WS_TABSTOP))
        return false;

    SetText(button->Hwnd(), text);
    m_actions.push_back({actionId, alignment, std::move(button)});
    Layout();
    return true;
}

bool CActionArea::AddActionDefaultSize(int actionId, std::wstring_view text, EActionAlignment alignment)
{
    return AddAction(actionId, text, alignment, DefaultButtonBounds);
}

bool CActionArea::RemoveAction(int actionId)
{
    const auto action = std::ranges::find(m_actions, actionId, &ActionEntry::actionId);
    if (action == m_actions.end())
        return false;

    auto button = std::move(action->button);
    m_actions.erase(action);
    Retire(std::move(button));
    Layout();
    return true;
}

void CActionArea::RemoveAllActions()
{
    for (ActionEntry& action : std::exchange(m_actions, {}))
        Retire(std::move(action.button));
}

void CActionArea::EnableAction(int actionId, bool enable)
{
    SetEnabled(ButtonOf(actionId), enable, NextFocus());
}

void CActionArea::EnableAllActions(bool enable)
{
    for (const ActionEntry& action : m_actions)
        SetEnabled(action.button->Hwnd(), enable, NextFocus());
}

// Not to the next button of the area, which may apply and close, or close, at the user's next key.
FocusSuccessor CActionArea::NextFocus() const
{
    return FocusSuccessorOf(m_controller);
}

bool CActionArea::SetActionText(std::wstring_view text, int actionId)
{
    const HWND button = ButtonOf(actionId);
    SetText(button, text);
    return button != nullptr;
}

HWND CActionArea::ButtonOf(int actionId) const
{
    const auto action = std::ranges::find(m_actions, actionId, &ActionEntry::actionId);
    return action != m_actions.end() ? action->button->Hwnd() : nullptr;
}

bool CActionArea::SetLogo(std::wstring_view bitmapPath)
{
    UniqueBitmap bitmap = LoadBitmapFile(bitmapPath);
    const SIZE size = BitmapSize(bitmap.get());
    if (size.cx == 0 || size.cy == 0)
        return false;

    const COLORREF transparentColor = CornerColor(bitmap.get());
    SetLeftPart(Logo{std::move(bitmap), transparentColor}, FitImageSize(size, LeftPartHeight()));
    return true;
}

bool CActionArea::SetCaption(std::wstring_view text, const LOGFONTW& font, COLORREF color)
{
    LOGFONTW fitted = font;
    fitted.lfHeight = LeftPartHeight();
    Caption caption{std::wstring{text}, UniqueFont{CreateFontIndirectW(&fitted)}, color};
    const int width = text.empty() ? 0 : MeasureText(Hwnd(), text, caption.font.get()).cx + CaptionOverhang;
    SetLeftPart(std::move(caption), {width, LeftPartHeight()});
    return true;
}

int CActionArea::LeftPartHeight() const
{
    return m_height - 2 * Gap;
}

void CActionArea::SetLeftPart(LeftPart part, SIZE size)
{
    m_leftPart = std::move(part);
    m_leftPartBounds = RectAt(m_leftPartBounds.left, m_leftPartBounds.top, size.cx, size.cy);
    Layout();
    if (Hwnd())
        InvalidateRect(Hwnd(), nullptr, TRUE);
}

void CActionArea::Layout()
{
    if (m_actions.empty())
        return;

    if (m_leftPartBounds.left != Gap)
    {
        m_leftPartBounds = RectAt(Gap, Gap, Width(m_leftPartBounds), Height(m_leftPartBounds));
        InvalidateRect(Hwnd(), nullptr, TRUE);
    }

    const RECT client = ClientRect(Hwnd());
    const int top = Height(client) / 2 - Height(DefaultButtonBounds) / 2;
    const auto widthWithGap = [](const ActionEntry& action) { return Width(Bounds(action.button->Hwnd())) + Gap; };

    // Where the next button of either group goes; both run from left to right.
    int left = Gap + (Width(m_leftPartBounds) > 0 ? m_leftPartBounds.right + SpaceAfterLeftPart : 0);
    int right = Width(client);
    for (const ActionEntry& action : m_actions)
    {
        if (action.alignment == EActionAlignment::Right)
            right -= widthWithGap(action);
    }
    for (const ActionEntry& action : m_actions)
    {
        int& next = action.alignment == EActionAlignment::Right ? right : left;
        SetPosition(action.button->Hwnd(), {next, top});
        next += widthWithGap(action);
    }
}

void CActionArea::OnPaint() const
{
    const PaintDC dc{Hwnd()};
    RECT bounds = m_leftPartBounds;
    if (const auto* logo = std::get_if<Logo>(&m_leftPart))
    {
        const UniqueMemoryDC source{CreateCompatibleDC(dc)};
        const SelectedObject selected{source.get(), logo->bitmap.get()};
        const SIZE size = BitmapSize(logo->bitmap.get());
        SetStretchBltMode(dc, HALFTONE);
        TransparentBlt(dc, bounds.left, bounds.top, Width(bounds), Height(bounds), source.get(), 0, 0, size.cx, size.cy,
                       logo->transparentColor);
    }
    else if (const auto* caption = std::get_if<Caption>(&m_leftPart); caption && caption->font)
    {
        const SelectedObject selected{dc, caption->font.get()};
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, caption->color);
        DrawTextW(dc, caption->text.c_str(), -1, &bounds, DT_SINGLELINE | DT_NOPREFIX);
    }
}

} // namespace zelvan
