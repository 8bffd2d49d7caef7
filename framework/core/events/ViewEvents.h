#pragma once

#include "framework/core/events/IUIEventCallback.h"
#include "framework/core/events/UIEventBase.h"

namespace zelvan
{

// A view is to be shown that is not registered; the edit model may create it now.
class CViewRequestEvent : public CUIEventBase
{
public:
    virtual ViewId GetViewId() const = 0;

protected:
    CViewRequestEvent() : CUIEventBase{eViewRequest} {}
};

class CViewRequestEventImpl final : public CViewRequestEvent
{
public:
    explicit CViewRequestEventImpl(ViewId viewId) : m_viewId{viewId} {}

    bool Dispatch(IUIEventCallback& callback) override { return callback.OnViewRequest(*this); }
    ViewId GetViewId() const override { return m_viewId; }

private:
    ViewId m_viewId;
};

// A view, or a page of a tabbed view, has come to the top.
class CViewActivatedEvent : public CUIEventBase
{
public:
    virtual ViewId GetViewId() const = 0;

protected:
    CViewActivatedEvent() : CUIEventBase{eViewActivated} {}
};

class CViewActivatedEventImpl final : public CViewActivatedEvent
{
public:
    explicit CViewActivatedEventImpl(ViewId viewId) : m_viewId{viewId} {}

    bool Dispatch(IUIEventCallback& callback) override { return callback.OnViewActivated(*this); }
    ViewId GetViewId() const override { return m_viewId; }

private:
    ViewId m_viewId;
};

} // namespace zelvan
