#pragma once

#include "framework/core/api/Resources.h"
#include "framework/core/views/ApplicationViewBase.h"

namespace zelvan::online
{

inline constexpr ViewId ConsistencyViewId = 99999;

// A status line above a progress bar, in the middle of the view.
class CConsistencyView final : public CApplicationViewBase
{
public:
    static constexpr long Complete = 100;

    CConsistencyView() : CApplicationViewBase{IDD_GENERIC_VIEW} {}

    void SetStatusText(std::wstring_view text);
    void SetProgress(long percent);

private:
    MessageResult OnMessage(const Message& message) override;
    void OnInitDialog() override;
    void PlaceWindows();

    HWND m_progressBar = nullptr;
    HWND m_status = nullptr;
};

} // namespace zelvan::online
