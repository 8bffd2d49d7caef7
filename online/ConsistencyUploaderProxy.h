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
    // Rebuilds the user interface and returns to the view from before the phase. Should the rebuild fail, the user gets
    // the old pages back.
    void EndProgress();
    State GetState() const { return m_state; }

private:
    // Only from the idle state.
    void ShowProgressLayout();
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
};

} // namespace zelvan::online
