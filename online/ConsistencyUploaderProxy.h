#pragma once

#include "framework/core/dtm/Dtm.h"
#include "framework/core/util/Ids.h"

#include <optional>

namespace zelvan
{
class ITextResource;
class IUIController;
} // namespace zelvan

namespace zelvan::online
{

class CConsistencyView;
class CEditModel;

// Follows the two checks that the DTM may run before the user edits: whether the device is the expected one, and the
// upload of its parameters. During that phase only the progress view is shown; its end rebuilds the user interface.
//
// A method's page must stay before the user until the method ends, so while one runs the phase changes no view. What it
// would have shown meanwhile, the progress view or the views that its end selects, comes when the method has ended.
class CConsistencyUploaderProxy
{
public:
    enum class State
    {
        Idle,
        ProgressShown,
        Running,
    };

    explicit CConsistencyUploaderProxy(CEditModel& owner) : m_owner{owner} {}

    void Init(IUIController& controller, const ComPtr<IUnknown>& dtm, const ITextResource& texts);

    // Answers true for what the owner must not handle.
    bool OnProgressNotification(long id, std::wstring_view text);
    // Once the window has gone only the end of the checks counts, and it leaves nothing to show.
    void OnNotifyWithoutWindow(long id);
    // Rebuilds the user interface and returns to the view from before the phase. Should the rebuild fail, the user gets
    // the old pages back.
    void EndProgress();
    State GetState() const { return m_state; }
    // Shows what the phase has held back while a method ran.
    void OnMethodEnded();

private:
    enum class HeldBack
    {
        Nothing,
        ProgressLayout,
        Selection,
    };

    // Only from the idle state.
    void ShowProgressLayout();
    void LoadProgressLayout();
    void SelectViews();
    void FinishProgress();
    void OnUploadEnd(std::wstring_view result);
    void ReportFailedUpload();
    void ShowStatus(std::wstring_view key, std::optional<long> percent = {});
    CConsistencyView* GetProgressView() const;

    CEditModel& m_owner;
    IUIController* m_controller = nullptr;
    const ITextResource* m_texts = nullptr;
    DtmUIServices m_services;
    State m_state = State::Idle;
    ViewId m_savedViewId = 0;
    HeldBack m_heldBack = HeldBack::Nothing;
    // The status of the phase, for a progress view that is shown late.
    std::wstring_view m_statusKey;
    std::optional<long> m_percent;
};

} // namespace zelvan::online
