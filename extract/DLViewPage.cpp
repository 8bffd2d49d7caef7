#include "extract/DLViewPage.h"

#include "extract/Ids.h"
#include "extract/Resources.h"
#include "framework/core/api/IUIController.h"
#include "platform/win/FileDialog.h"

namespace zelvan::extract
{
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
    EnableWindow(Item(IDC_VIEW_BROWSE), GetController()->IsPrivateDialogEnabled());
}

void CDLViewPage::OnInitDialog()
{
    CDLPage::OnInitDialog();
    SetText(Item(IDC_VIEW_PATH), m_filePath);
    SetShown(Item(IDC_VIEW_BACK), m_showBack);
    UpdateEnableStates();
    SetTexts();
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

} // namespace zelvan::extract
