#include "extract/DLViewPage.h"

#include "extract/Ids.h"
#include "extract/Resources.h"
#include "framework/core/api/IUIController.h"
#include "platform/win/FileDialog.h"
#include "platform/win/Focus.h"

#include <algorithm>

namespace zelvan::extract
{
namespace
{

RECT Moved(RECT rect, int dx, int dy)
{
    OffsetRect(&rect, dx, dy);
    return rect;
}

} // namespace

CDLViewPage::CDLViewPage(DtmUIRequests requests) : CDLPage{IDD_VIEW_PAGE}, m_requests{std::move(requests)} {}

void CDLViewPage::SetFilePath(std::wstring_view path)
{
    m_filePath = path;
    SetText(Item(IDC_VIEW_PATH), m_filePath);
    if (IsActive())
        DisplayFile(m_filePath);
}

void CDLViewPage::SetShowBack(bool show)
{
    m_showBack = show;
    SetShown(Item(IDC_VIEW_BACK), m_showBack);
    Layout();
}

void CDLViewPage::SetTexts() const
{
    SetItemText(IDC_VIEW_LABEL, L"DLV_FILE_LABEL");
    SetItemText(IDC_VIEW_BROWSE, L"DLV_BROWSE_BUTTON");
    SetItemText(IDC_VIEW_BACK, L"DLV_BACK_BUTTON");
}

void CDLViewPage::Activate()
{
    CDLPage::Activate();
    if (const std::wstring path = GetText(Item(IDC_VIEW_PATH)); !path.empty())
        DisplayFile(path);
}

// Viewing a file needs no device, only the DTM's leave to open a dialog.
void CDLViewPage::UpdateEnableStates()
{
    CDLPage::UpdateEnableStates();
    SetEnabled(Item(IDC_VIEW_BROWSE), GetController()->IsPrivateDialogEnabled(), Item(IDC_VIEW_PATH));
}

MessageResult CDLViewPage::OnMessage(const Message& message)
{
    const MessageResult result = CDLPage::OnMessage(message);
    if (message.id == WM_SIZE)
        Layout();
    return result;
}

void CDLViewPage::OnInitDialog()
{
    CDLPage::OnInitDialog();
    m_template = {.page = SizeOf(ScreenRect(Hwnd())),
                  .path = Bounds(Item(IDC_VIEW_PATH)),
                  .browse = Bounds(Item(IDC_VIEW_BROWSE)),
                  .text = Bounds(Item(IDC_VIEW_TEXT)),
                  .back = Bounds(Item(IDC_VIEW_BACK))};
    SetText(Item(IDC_VIEW_PATH), m_filePath);
    SetShown(Item(IDC_VIEW_BACK), m_showBack);
    UpdateEnableStates();
    SetTexts();
    Layout();
}

void CDLViewPage::OnButtonClicked(int id)
{
    switch (id)
    {
    case IDC_VIEW_BROWSE: return Browse();
    case IDC_VIEW_BACK: return GetController()->ShowView(ExtractViewId);
    }
}

void CDLViewPage::Browse() const
{
    constexpr FileType types[] = {
        {L"DataLog File (*.dfg)", L"*.dfg"}, {L"EEPROM File (*.ucf)", L"*.ucf"}, {L"All Files (*.*)", L"*.*"}};
    const auto path = ChooseFile({.owner = Hwnd(), .types = types, .defaultExtension = L"dfg"});
    // The frame may have closed the control while the dialog was open.
    if (!path || !Hwnd())
        return;
    SetText(Item(IDC_VIEW_PATH), *path);
    DisplayFile(*path);
}

void CDLViewPage::DisplayFile(std::wstring_view path) const
{
    std::wstring text;
    if (IgnoreFailure([&] { text = DataloggerAccess{m_requests.Object()}.GetFileText(path); }))
        SetText(Item(IDC_VIEW_TEXT), text);
    else
        SetItemText(IDC_VIEW_TEXT, L"DLV_FAIL_TO_DISPLAY_FILE");
}

// The items keep their distances to the edges of the template. A page smaller than that scrolls over the template's
// size, which it keeps as its content.
void CDLViewPage::Layout() const
{
    // The window is sized once before its items are there.
    if (!Hwnd() || !m_template.page.cx)
        return;
    const RECT client = ClientRect(Hwnd());
    const int dx = std::max(Width(client) - m_template.page.cx, 0L);
    const int dy = std::max(Height(client) - m_template.page.cy, 0L);
    const POINT offset = GetScrollPosition().value_or(POINT{});
    const auto place = [&](int id, RECT bounds) { SetBounds(Item(id), Moved(bounds, -offset.x, -offset.y)); };

    RECT path = m_template.path;
    path.right += dx;
    RECT text = m_template.text;
    text.right += dx;
    const RECT back = Moved(m_template.back, 0, dy);
    // Without Back the text box reaches as far down as Back would.
    text.bottom = m_showBack ? back.top - (m_template.back.top - m_template.text.bottom) : back.bottom;

    place(IDC_VIEW_PATH, path);
    place(IDC_VIEW_BROWSE, Moved(m_template.browse, dx, 0));
    place(IDC_VIEW_TEXT, text);
    place(IDC_VIEW_BACK, back);
}

} // namespace zelvan::extract
