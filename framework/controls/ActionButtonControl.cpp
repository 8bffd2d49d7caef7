/*
 * Creates one push button or takes over an existing one, updates its tooltip, state and label from
 * XML, and turns its click into an action event for the controller.
 */
#include "framework/controls/ActionButtonControl.h"

#include "framework/core/api/IUIController.h"
#include "platform/win/Focus.h"

namespace zelvan
{

void CActionButtonControl::CreatePushButton(const RECT& bounds)
{
    CreateField(*this, {.className = WC_BUTTONW, .style = PartStyle | WS_TABSTOP | BS_PUSHBUTTON, .bounds = bounds});
}

void CActionButtonControl::AttachWindows(HWND button)
{
    AttachField(*this, button);
}

void CActionButtonControl::Update(const XmlNode& data)
{
    ReadTooltip(data, Hwnd());
    ReadEnabled(data);
    // Data without a label attribute leaves the present label as it is.
    if (const auto label = data.Attribute(L"label"))
        SetLabel(*label);
}

void CActionButtonControl::UpdateEnableState()
{
    SetEnabled(Hwnd(), IsEnabled(), NextFocus());
}

MessageResult CActionButtonControl::OnReflected(const Message& message)
{
    if (!message.IsCommand(BN_CLICKED))
        return NotHandled;
    OnClicked();
    return 0;
}

void CActionButtonControl::OnClicked()
{
    // A click before a controller is set is dropped.
    if (!m_controller)
        return;
    CActionEventImpl event{m_actionId};
    event.SetParameter(GetTag());
    m_controller->HandleEvent(event);
}

} // namespace zelvan
