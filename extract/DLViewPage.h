#pragma once

#include "extract/DLPage.h"
#include "framework/core/dtm/Dtm.h"

namespace zelvan::extract
{

// Shows a datalogger or EEPROM file as the text that the DTM makes of it. The text box takes all the room that the
// page has below the path, and Back, when it is shown, goes below the text box.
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
    // Where the items stand in the template, in pixels. The template's size is the least the page lays out to.
    struct Template
    {
        SIZE page;
        RECT path, browse, text, back;
    };

    MessageResult OnMessage(const Message& message) override;
    void OnInitDialog() override;
    void OnButtonClicked(int id) override;

    void Browse() const;
    void DisplayFile(std::wstring_view path) const;
    void Layout() const;

    const DtmUIRequests m_requests;
    std::wstring m_filePath;
    bool m_showBack = false;
    Template m_template{};
};

} // namespace zelvan::extract
