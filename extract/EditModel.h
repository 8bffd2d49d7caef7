#pragma once

#include "framework/core/host/DirectModeEditModel.h"

namespace zelvan::extract
{

// Builds the user interface around the two pages, which do the work on the datalogger themselves.
class CEditModel final : public CDirectModeEditModel
{
public:
    void Start() override;
    void Rebuild() override { BuildUserInterface(); }
    void UpdateUI(long id, std::wstring_view text) override;
    void UpdateUIWithoutWindow(long id) override;
    // Cancels a running upload, and always agrees.
    bool CanClose() override;
    // Cancels a running upload once its page has gone with the window.
    void DetachDtm() override;

    bool OnAction(CActionEvent& event) override;
    bool OnViewActivated(CViewActivatedEvent& event) override;

private:
    bool IsOnlineState(std::wstring_view state) const override;

    void BuildUserInterface();
    void CreatePages();
    void ShowStartPage() const;
    void Close();

    // The controller owns the pages. Null before the first build and once the control's window is gone.
    template <class Page>
    Page* FindPage(ViewId viewId) const;
    template <class Page, class... Arguments>
    void CreatePage(ViewId viewId, Arguments&... arguments);

    DtmUIRequests m_requests;
    // Whether an upload that the extraction page started still runs. The upload outlives the page, which goes with
    // the window.
    bool m_uploadBusy = false;
};

} // namespace zelvan::extract
