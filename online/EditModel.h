#pragma once

#include "framework/controls/CustomControlFactory.h"
#include "framework/core/host/DirectModeEditModel.h"
#include "framework/dtmaccess/MethodProxy.h"
#include "framework/dtmaccess/ParameterDescriptionFactory.h"
#include "online/ConsistencyUploaderProxy.h"
#include "online/TimerView.h"
#include "online/ViewHistory.h"

namespace zelvan::online
{

// Shows the pages that the DTM lays out, keeps their values current, and writes each edit to the device at once.
// A failure of the DTM ends the event or the notification in which it occurs, and goes no further.
class CEditModel final : public CDirectModeEditModel
{
public:
    void Start() override;
    void DetachDtm() override;
    // Not while a method runs.
    bool CanClose() override;
    void UpdateUI(long id, std::wstring_view text) override;
    void UpdateUIWithoutWindow(long id) override;
    bool OnEvent(CUIEventBase& event) override;

    // While a method runs, this waits for its end.
    void Rebuild() override;
    bool IsMethodRunning() const { return m_method.IsMethodRunning(); }
    // Shows the toolbar, and the tree unless it is meant to be hidden.
    void RestoreAreas();
    void CyclicRead();
    void PrintRequest();

    // Null when the DTM does not offer the interface, and after DetachDtm.
    DtmUIRequests GetRequests() const { return m_requests; }
    std::wstring GetMessageTitle() const;

private:
    static constexpr long DefaultCyclicPeriod = 5000;

    // Building the user interface.
    void CreateConsistencyView();
    void ReadCyclicInterval();
    void RebuildUserInterface();
    void SetupToolbar();
    void StartOnlineChecks();
    bool IsCheckNeeded(std::wstring_view property) const;
    bool IsOnlineState(std::wstring_view state) const override { return state == L"Online"; }

    // Actions and views.
    void OnOwnNotification(long id, std::wstring_view text);
    bool OnAction(CActionEvent& event) override;
    void OnClose();
    bool OnViewRequest(CViewRequestEvent& event) override;
    bool OnViewActivated(CViewActivatedEvent& event) override;
    void OnViewChanged();
    void LoadView(ViewId viewId);
    void TrimViewCache();

    // Reading and writing parameters; these are in ParameterExchange.cpp.
    void RefreshCurrentView();
    void RefreshOnce();
    static std::wstring ApplyParameterHandling(const XmlNode& values);
    void CollectRefreshingParameters(const XmlNode& values);
    void RequestViewReads(const XmlNode& values);
    void RequestReads(std::vector<long> parameterIds);
    void OnParameterChanged(std::wstring_view parameterId);
    bool OnValueSet(CControlEvent& event, const std::optional<std::wstring>& value) override;
    bool WriteParameter(CControlEvent& event, long parameterId, std::wstring_view value);
    void SendCommandUnlessInMethod(DtmCommandCode code, std::wstring_view text);

    DtmUIRequests m_requests;
    std::optional<CParameterDescriptionFactory> m_descriptions;
    CMethodProxy m_method;
    CConsistencyUploaderProxy m_consistency{*this};
    CCustomControlFactory m_controlFactory;
    ViewHistory m_history;
    // Set by the handler of an event that no refresh is to follow.
    bool m_skipRefresh = false;
    bool m_refreshing = false;
    // Asked for while one was under way.
    bool m_refreshAgain = false;
    // In milliseconds.
    long m_cyclicPeriod = DefaultCyclicPeriod;
    // The parameters of the current view that the timer has read again and again.
    std::vector<long> m_refreshingIds;
    CTimerView m_timerView{*this};
};

} // namespace zelvan::online
