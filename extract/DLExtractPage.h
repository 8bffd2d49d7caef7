#pragma once

#include "extract/DLPage.h"
#include "framework/core/dtm/Dtm.h"

namespace zelvan::extract
{

class CDLViewPage;

// Has the DTM upload the datalogger into a file, or reset it, and shows how that goes.
//
// A click is no event of the controller, so nothing defers the DTM's notifications: the end of a job may be reported
// from inside the very call that starts or cancels it.
class CDLExtractPage final : public CDLPage
{
public:
    // The flag tells whether an upload that this page started runs; the edit model keeps it.
    CDLExtractPage(const DtmUIRequests& requests, bool& uploadBusy);

    // That page gets the path of each file that has been written. It is lent.
    void SetViewPage(CDLViewPage* page) { m_viewPage = page; }
    // Whether the page waits for the end of a job that it started.
    bool IsBusy() const { return m_uploadBusy || m_resetBusy; }
    void CancelUploadIfRunning() const;
    void SetTexts() const override;

    void Activate() override;
    void UpdateUI(long id, std::wstring_view text) override;
    void UpdateEnableStates() override;

private:
    MessageResult OnMessage(const Message& message) override;
    void OnInitDialog() override;
    void OnButtonClicked(int id) override;

    void Browse() const;
    void StartUpload();
    void StartReset();
    void CancelUpload();
    void OnUploadSucceeded(std::wstring_view path);
    void OnFileNameProposed(std::wstring_view name);

    // Both take the flag of the job.
    void BeginJob(bool& busy);
    void EndJob(bool& busy, std::wstring_view statusKey);
    void EndUpload(std::wstring_view statusKey);

    void UpdateButtons() const;
    void ShowStatus(std::wstring_view key);
    void ShowProgress(int position) const;

    const DataloggerAccess m_datalogger;
    CDLViewPage* m_viewPage = nullptr;
    bool& m_uploadBusy;
    bool m_resetBusy = false;
    // Found when the page is activated; it lasts until the DTM proposes a file name or reports the end of an upload.
    bool m_uploadRunningElsewhere = false;
    bool m_nameFromDtm = false;
    std::wstring m_defaultFileName = L"Actuator Datalogger File";
    unsigned m_statusCount = 0;
};

} // namespace zelvan::extract
