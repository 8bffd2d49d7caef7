#pragma once

#include "framework/core/host/EditModelBase.h"

namespace zelvan
{

// What the edit models share that work on the device itself, not on the data set: they edit only while it is online,
// have one Close button, and rebuild their user interface when the language changes.
//
// The steps that ask the DTM throw when it lacks IDtmUIContext2. An area that is gone is skipped.
class CDirectModeEditModel : public CEditModelBase
{
public:
    bool IsEditable() const override { return CEditModelBase::IsEditable() && m_online; }
    virtual void Rebuild() = 0;

protected:
    // Whether the device counts as online in this state of the DTM.
    virtual bool IsOnlineState(std::wstring_view state) const = 0;

    // Steps of a rebuild. SetupActionArea makes the Close button anew and marks the direct mode in the status bar.
    void SetupActionArea() const;
    void ShowIdentification() const;
    void ShowDeviceImage() const;
    void ReadDeviceState();
    // After the layout is loaded: the first time it decides whether the tree is hidden, later the user's choice does.
    // A tree that is shown is expanded.
    void RestoreNavigation();

    // For NOTIFY_DTM_INFO. Never throws.
    void OnDtmInfo(std::wstring_view xml);
    // Does nothing for a view that is not registered.
    void UpdateEnableStates(ViewId viewId) const;

    // For the common actions.
    void DisableCloseButton() const;
    void CloseUI() const;
    void ToggleNavigation(const CActionEvent& event);
    void PostPrintRequest(CActionEvent& event) const;

private:
    void ApplyDeviceState(std::wstring_view state) { m_online = IsOnlineState(state); }

    bool m_online = false;
    // Nothing before the first layout.
    std::optional<bool> m_navigationHidden;
};

} // namespace zelvan
