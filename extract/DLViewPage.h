#pragma once

#include "extract/DLPage.h"
#include "framework/core/dtm/Dtm.h"

namespace zelvan::extract
{

// Shows a datalogger or EEPROM file as the text that the DTM makes of it.
class CDLViewPage final : public CDLPage
{
public:
    explicit CDLViewPage(DtmUIRequests requests);

    // The file is displayed at once when the page is the current view, and otherwise when it is activated next.
    void SetFilePath(std::wstring_view path);
    void SetShowBack(bool show);
    void SetTexts() const override;

    void Activate() override;
    void UpdateEnableStates() override;

private:
    void OnInitDialog() override;
    void OnButtonClicked(int id) override;

    void Browse() const;
    void DisplayFile(std::wstring_view path) const;

    const DtmUIRequests m_requests;
    std::wstring m_filePath;
    bool m_showBack = false;
};

} // namespace zelvan::extract
