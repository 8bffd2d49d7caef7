#pragma once

#include "framework/controls/CustomControlFactory.h"
#include "framework/core/host/EditModelBase.h"

namespace zelvan::dpv0config
{

class CDPV0ConfigDlg;

// Puts the configuration view and the buttons OK, Cancel and Apply on the screen, passes edits of user parameters to
// the DTM, and follows the DTM's word on whether the user may edit.
//
// Notifications are not deferred for this control, so they also arrive in the middle of an event.
class CEditModel : public CEditModelBase
{
public:
    void Start() override;
    void UpdateUI(long id, std::wstring_view text) override;
    bool IsEditable() const override;
    // With changes that are not applied, asks the user, as Cancel does, unless the user has already chosen to close,
    // and discards them as Cancel does. A question that fails refuses the release.
    bool CanClose() override;
    // Every action and every edit is followed by a reload of the view's values.
    bool OnEvent(CUIEventBase& event) override;
    bool OnAction(CActionEvent& event) override;

private:
    bool OnValueSet(CControlEvent& event, const std::optional<std::wstring>& value) override;
    void OnDtmInfo(std::wstring_view xml);

    void SetupUserInterfaceTexts() const;
    void SetupActionArea() const;
    void ShowIdentification() const;
    // Throws on a failing result.
    Variant GetDtmProperty(std::wstring_view name) const;
    void ReloadCurrentViewValues(ViewId viewId) const;

    // What the user says to discarding the changes that are not applied.
    enum class EDiscarding
    {
        NothingToDiscard,
        Keep,
        Discard,
    };

    void OnOk();
    void ConfirmClose();
    EDiscarding AskToDiscard();
    // The user has chosen to close without what is not applied: the DTM is told to discard it.
    void DiscardChanges();
    // The user has chosen to close: the release that follows, now or later, asks nothing more.
    void AcceptClose();
    bool HasAcceptedClose() const;
    void CloseUI() const;

    // Null before the view is made and after the control's window is gone.
    CDPV0ConfigDlg* GetView() const;
    // Null when the DTM does not offer it, and once the control is released.
    template <class Interface>
    Interface Query() const
    {
        return Interface{GetDtmTextSource2().Object()};
    }

    CCustomControlFactory m_customControlFactory;
    // From the DTM's state "CommunicationSet" until its state "Configured".
    bool m_communicationSet = false;
    // The DTM has withdrawn write access.
    bool m_locked = false;
    // The user is being asked whether to discard the changes.
    bool m_asking = false;
    // The view's count of slot choices when the user chose to close; empty when the user has not, or has edited since.
    std::optional<unsigned> m_closeAccepted;
};

} // namespace zelvan::dpv0config
