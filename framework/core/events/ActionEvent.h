#pragma once

#include "framework/core/events/IUIEventCallback.h"
#include "framework/core/events/UIEventBase.h"

namespace zelvan
{

// The action ids that mean the same in every control that has them.
enum ECommonAction
{
    ACTION_NONE = -1,
    ACTION_TOGGLE_NAVIGATION = 10,
    ACTION_PRINT = 11,
    ACTION_NO_EFFECT = 12,
    ACTION_CLOSE = 400,
};

// The state of a toolbar check button after the click, or that the button is a push button.
enum EActionState
{
    eActionChecked,
    eActionUnchecked,
    eActionPush,
};

class CActionEvent : public CUIEventBase
{
public:
    virtual int GetActionId() const = 0;
    virtual EActionState GetCheckState() const = 0;
    virtual void SetCheckState(EActionState state) = 0;
    virtual std::wstring GetParameter() const = 0;

protected:
    CActionEvent() : CUIEventBase{eAction} {}
};

class CActionEventImpl final : public CActionEvent
{
public:
    explicit CActionEventImpl(int actionId) : m_actionId{actionId} {}

    bool Dispatch(IUIEventCallback& callback) override { return callback.OnAction(*this); }
    int GetActionId() const override { return m_actionId; }
    EActionState GetCheckState() const override { return m_checkState; }
    void SetCheckState(EActionState state) override { m_checkState = state; }
    std::wstring GetParameter() const override { return m_parameter; }
    void SetParameter(std::wstring_view parameter) { m_parameter = parameter; }

private:
    int m_actionId;
    EActionState m_checkState = eActionPush;
    std::wstring m_parameter;
};

} // namespace zelvan
