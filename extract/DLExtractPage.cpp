#include "extract/DLExtractPage.h"

#include "extract/DLViewPage.h"
#include "extract/Resources.h"
#include "framework/core/api/IStatusArea.h"
#include "framework/core/api/IUIController.h"
#include "framework/core/text/ITextResource.h"
#include "framework/core/util/Conversions.h"
#include "platform/win/FileDialog.h"
#include "platform/win/Focus.h"

namespace zelvan::extract
{
namespace
{

constexpr int FullProgress = 254;

// The DTM knows these keys with this spelling.
constexpr std::wstring_view UploadInProgress = L"DLE_UPLOAD_STATUS_IN_PROGRESS";
constexpr std::wstring_view UploadSucceeded = L"DLE_UPLOAD_STATUS_SUCEESS";
constexpr std::wstring_view UploadFailed = L"DLE_UPLOAD_STATUS_FAILED";
constexpr std::wstring_view UploadCancelled = L"DLE_UPLOAD_STATUS_CANCELLED";
constexpr std::wstring_view CancelInProgress = L"DLE_UPLOAD_STATUS_CANCEL_IN_PROGRESS";
constexpr std::wstring_view CancelFailed = L"DLE_UPLOAD_STATUS_CANCEL_FAILED";
constexpr std::wstring_view ResetInProgress = L"DLE_RESET_STATUS_IN_PROGRESS";
constexpr std::wstring_view ResetSucceeded = L"DLE_RESET_STATUS_SUCEESS";
constexpr std::wstring_view ResetFailed = L"DLE_RESET_STATUS_FAILED";

} // namespace

CDLExtractPage::CDLExtractPage(const DtmUIRequests& requests, bool& uploadBusy)
    : CDLPage{IDD_EXTRACT_PAGE}, m_datalogger{requests.Object()}, m_uploadBusy{uploadBusy}
{
}

void CDLExtractPage::CancelUploadIfRunning() const
{
    if (m_uploadBusy)
        m_datalogger.CancelUpload();
}

void CDLExtractPage::Activate()
{
    CDLPage::Activate();
    SetText(Item(IDC_EXTRACT_PATH), {});
    // A rebuild activates the page in the middle of its own upload, which must not pass for somebody else's.
    if (m_nameFromDtm || m_uploadBusy)
        return;

    // Set first, since the name that clears it may come from inside the call.
    m_uploadRunningElsewhere = true;
    if (!m_datalogger.IsUploadRunning())
        m_uploadRunningElsewhere = false;
    UpdateButtons();
}

void CDLExtractPage::UpdateUI(long id, std::wstring_view text)
{
    switch (id)
    {
    case NOTIFY_UPLOAD_FILE_NAME: return OnFileNameProposed(text);
    case NOTIFY_UPLOAD_PROGRESS: return ShowProgress(CConversions::to_int(text));
    case NOTIFY_UPLOAD_SUCCEEDED: return OnUploadSucceeded(text);
    case NOTIFY_UPLOAD_FAILED: return EndUpload(UploadFailed);
    case NOTIFY_UPLOAD_CANCELLED: return EndUpload(UploadCancelled);
    case NOTIFY_RESET_SUCCEEDED: return EndJob(m_resetBusy, ResetSucceeded);
    case NOTIFY_RESET_FAILED: return EndJob(m_resetBusy, ResetFailed);
    }
}

void CDLExtractPage::UpdateEnableStates()
{
    CDLPage::UpdateEnableStates();
    UpdateButtons();
}

MessageResult CDLExtractPage::OnMessage(const Message& message)
{
    if (!message.IsCommand(EN_CHANGE))
        return CDLPage::OnMessage(message);
    UpdateButtons();
    return 0;
}

void CDLExtractPage::OnInitDialog()
{
    CDLPage::OnInitDialog();
    Send(Item(IDC_EXTRACT_PROGRESS), PBM_SETRANGE, 0, MAKELPARAM(0, FullProgress));
    SetTexts();
    UpdateButtons();
}

void CDLExtractPage::OnButtonClicked(int id)
{
    switch (id)
    {
    case IDC_EXTRACT_BROWSE: return Browse();
    case IDC_EXTRACT_UPLOAD: return StartUpload();
    case IDC_EXTRACT_RESET: return StartReset();
    case IDC_EXTRACT_CANCEL: return CancelUpload();
    }
}

void CDLExtractPage::Browse() const
{
    constexpr FileType types[] = {{L"DFG File (*.dfg)", L"*.dfg"}, {L"All Files (*.*)", L"*.*"}};
    const auto path = ChooseFile(
        {.owner = Hwnd(), .save = true, .types = types, .defaultExtension = L"dfg", .initialName = m_defaultFileName});
    if (path)
        SetText(Item(IDC_EXTRACT_PATH), *path);
}

void CDLExtractPage::StartUpload()
{
    BeginJob(m_uploadBusy);
    // The bar is still full from an earlier success.
    ShowProgress(0);
    if (!m_datalogger.StartUpload(GetText(Item(IDC_EXTRACT_PATH))))
        EndJob(m_uploadBusy, UploadFailed);
    else if (m_uploadBusy)
        ShowStatus(UploadInProgress);
}

void CDLExtractPage::StartReset()
{
    BeginJob(m_resetBusy);
    // What an earlier upload left on the bar is no part of the reset.
    ShowProgress(0);
    if (!m_datalogger.ResetDatalogger())
        EndJob(m_resetBusy, ResetFailed);
    else if (m_resetBusy)
        ShowStatus(ResetInProgress);
}

void CDLExtractPage::CancelUpload()
{
    const bool accepted = m_datalogger.CancelUpload();
    if (m_uploadBusy)
        ShowStatus(accepted ? CancelInProgress : CancelFailed);
}

void CDLExtractPage::OnUploadSucceeded(std::wstring_view path)
{
    if (m_viewPage)
        m_viewPage->SetFilePath(path);
    ShowProgress(FullProgress);
    EndUpload(UploadSucceeded);
}

void CDLExtractPage::OnFileNameProposed(std::wstring_view name)
{
    if (!name.empty())
    {
        m_defaultFileName = name;
        m_nameFromDtm = true;
    }
    m_uploadRunningElsewhere = false;
    UpdateButtons();
}

// The DTM runs one upload at a time, so the end of any, this page's or one that it found running, frees the page.
void CDLExtractPage::EndUpload(std::wstring_view statusKey)
{
    m_uploadRunningElsewhere = false;
    EndJob(m_uploadBusy, statusKey);
}

void CDLExtractPage::BeginJob(bool& busy)
{
    busy = true;
    UpdateButtons();
}

void CDLExtractPage::EndJob(bool& busy, std::wstring_view statusKey)
{
    busy = false;
    UpdateButtons();
    ShowStatus(statusKey);
}

void CDLExtractPage::SetTexts() const
{
    SetItemText(IDC_EXTRACT_LABEL, L"DLE_FILE_LABEL");
    SetItemText(IDC_EXTRACT_BROWSE, L"DLE_BROWSE_BUTTON");
    SetItemText(IDC_EXTRACT_UPLOAD, L"DLE_UPLOAD_BUTTON");
    SetItemText(IDC_EXTRACT_RESET, L"DLE_RESET_BUTTON");
    SetItemText(IDC_EXTRACT_CANCEL, L"DLE_CANCEL_BUTTON");
}

void CDLExtractPage::UpdateButtons() const
{
    const bool editable = GetController()->IsEditable();
    const bool ready = editable && !IsBusy() && !m_uploadRunningElsewhere;
    const bool cancellable = editable && m_uploadBusy;
    // Where the focus goes from a button that goes off with it: never on to Reset, which erases the datalogger unasked
    // at the user's next key, but to the path, where a key does nothing. Upload's goes to Cancel as the upload starts.
    const HWND path = Item(IDC_EXTRACT_PATH);
    const struct
    {
        int id;
        bool enabled;
        HWND successor;
    } buttons[] = {
        {IDC_EXTRACT_BROWSE, ready && GetController()->IsPrivateDialogEnabled(), path},
        {IDC_EXTRACT_UPLOAD, ready && !GetText(path).empty(), cancellable ? Item(IDC_EXTRACT_CANCEL) : path},
        {IDC_EXTRACT_CANCEL, cancellable, path},
        {IDC_EXTRACT_RESET, ready, path},
    };
    // Those that come on first, so that Cancel can take the focus from Upload.
    for (const bool on : {true, false})
    {
        for (const auto& [id, enabled, successor] : buttons)
        {
            if (enabled == on)
                SetEnabled(Item(id), enabled, successor);
        }
    }
}

void CDLExtractPage::ShowStatus(std::wstring_view key)
{
    const unsigned number = ++m_statusCount;
    const std::wstring text = GetTextResource()->GetText(key);
    // A status that came during the lookup is the newer one.
    if (number != m_statusCount)
        return;

    if (IStatusArea* status = GetController()->GetStatusArea())
        status->SetMessage(text);
    SetText(Item(IDC_EXTRACT_STATUS), text);
    SetShown(Item(IDC_EXTRACT_STATUS), true);
}

void CDLExtractPage::ShowProgress(int position) const
{
    Send(Item(IDC_EXTRACT_PROGRESS), PBM_SETPOS, position);
}

} // namespace zelvan::extract
