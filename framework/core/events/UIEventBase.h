#pragma once

#include "framework/core/util/Ids.h"

#include <optional>
#include <string>
#include <string_view>

namespace zelvan
{

class IUIEventCallback;

enum EUIEventType
{
    eTextDataGet = 1,
    eTextDataSet,
    eAction,
    eViewRequest,
    eComboBoxGet,
    eComboBoxSet,
    eBitEnumGet,
    eBitEnumSet,
    eViewActivated,
    eGenericSet,
    eOptionGet,
    eOptionSet,
};

// A user action on its way to the edit model. The sender builds the "Impl" class on its stack and reads the error
// afterwards; the receiver sees the abstract class, and rejects a change by setting the error.
class CUIEventBase
{
public:
    virtual ~CUIEventBase() = default;

    // Calls the handler of the event's kind and answers whether that handled it.
    virtual bool Dispatch(IUIEventCallback& callback) = 0;

    EUIEventType GetType() const { return m_type; }
    bool HasError() const { return m_error.has_value(); }
    std::wstring GetErrorText() const { return m_error.value_or(L""); }
    void SetError(std::wstring_view text) { m_error = text; }

protected:
    explicit CUIEventBase(EUIEventType type) : m_type{type} {}

private:
    EUIEventType m_type;
    std::optional<std::wstring> m_error;
};

// The control that an event comes from.
struct EventSource
{
    ViewId viewId;
    ControlId controlId;
    std::wstring tag;
};

// An event about the value of one control.
class CControlEvent : public CUIEventBase
{
public:
    virtual ViewId GetViewId() const = 0;
    virtual ControlId GetControlId() const = 0;
    virtual std::wstring GetTag() const = 0;

protected:
    using CUIEventBase::CUIEventBase;
};

template <class Event>
class TControlEventImpl : public Event
{
public:
    explicit TControlEventImpl(EventSource source) : m_source{std::move(source)} {}

    ViewId GetViewId() const override { return m_source.viewId; }
    ControlId GetControlId() const override { return m_source.controlId; }
    std::wstring GetTag() const override { return m_source.tag; }

private:
    EventSource m_source;
};

} // namespace zelvan
