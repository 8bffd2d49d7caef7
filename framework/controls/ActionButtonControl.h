#pragma once

#include "framework/controls/FdtControlBase.h"
#include "framework/core/events/ActionEvent.h"
#include "framework/core/services/AtlButtonBase.h"

namespace zelvan
{

// What the controls share that are a push button. A click, or Enter, raises an action with the tag as its parameter.
// They have no state icon and are always in the normal state.
class CActionButtonControl : public CAtlButtonBase, public CFdtControlBase
{
public:
    void Update(const XmlNode& data) override;
    // Data may enable a button that its layout element disabled.
    void UpdateEnableState() override;

    virtual void AttachWindows(HWND button);
    void SetActionId(int actionId) { m_actionId = actionId; }

protected:
    CActionButtonControl(ControlId controlId, const ControlSite& site) : CFdtControlBase{controlId, site} {}

    void CreatePushButton(const RECT& bounds);

private:
    MessageResult OnReflected(const Message& message) override;
    void OnClicked();

    int m_actionId = ACTION_NONE;
};

} // namespace zelvan
