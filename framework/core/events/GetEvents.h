// Queries for the data of a control. The framework's own controls get theirs from ControlData and raise none of these,
// and IUIEventCallback has no handler for them: an edit model that wants them takes them in its OnEvent.
#pragma once

#include "framework/core/events/UIEventBase.h"
#include "framework/core/util/ChoiceCollection.h"

namespace zelvan
{

class CQueryEvent : public CControlEvent
{
public:
    bool Dispatch(IUIEventCallback&) final { return false; }

    virtual void SetEnabled(bool enabled) = 0;
    virtual bool IsEnabled() const = 0;
    virtual void SetModified(bool modified) = 0;
    virtual bool IsModified() const = 0;
    virtual void SetAnswered() = 0;
    virtual bool IsAnswered() const = 0;

protected:
    using CControlEvent::CControlEvent;
};

template <class Event>
class TQueryEventImpl : public TControlEventImpl<Event>
{
public:
    using TControlEventImpl<Event>::TControlEventImpl;

    void SetEnabled(bool enabled) override { m_enabled = enabled; }
    bool IsEnabled() const override { return m_enabled; }
    void SetModified(bool modified) override { m_modified = modified; }
    bool IsModified() const override { return m_modified; }
    void SetAnswered() override { m_answered = true; }
    bool IsAnswered() const override { return m_answered; }

private:
    bool m_enabled = true;
    bool m_modified = false;
    bool m_answered = false;
};

class CTextDataGetEvent : public CQueryEvent
{
public:
    virtual std::wstring GetText() const = 0;
    virtual void SetText(std::wstring_view text) = 0;
    virtual std::wstring GetExtraText() const = 0;
    virtual void SetExtraText(std::wstring_view text) = 0;

protected:
    CTextDataGetEvent() : CQueryEvent{eTextDataGet} {}
};

class CTextDataGetEventImpl final : public TQueryEventImpl<CTextDataGetEvent>
{
public:
    using TQueryEventImpl::TQueryEventImpl;

    std::wstring GetText() const override { return m_text; }
    void SetText(std::wstring_view text) override { m_text = text; }
    std::wstring GetExtraText() const override { return m_extraText; }
    void SetExtraText(std::wstring_view text) override { m_extraText = text; }

private:
    std::wstring m_text;
    std::wstring m_extraText;
};

class CComboBoxGetEvent : public CQueryEvent
{
public:
    virtual CChoiceCollection& GetChoices() = 0;
    virtual void SetChoices(const CChoiceCollection& choices) = 0;
    virtual std::wstring GetExtraText() const = 0;
    virtual void SetExtraText(std::wstring_view text) = 0;

protected:
    CComboBoxGetEvent() : CQueryEvent{eComboBoxGet} {}
};

class CComboBoxGetEventImpl final : public TQueryEventImpl<CComboBoxGetEvent>
{
public:
    using TQueryEventImpl::TQueryEventImpl;

    CChoiceCollection& GetChoices() override { return m_choices; }
    void SetChoices(const CChoiceCollection& choices) override
    {
        m_choices = choices;
        m_filled = true;
    }
    std::wstring GetExtraText() const override { return m_extraText; }
    void SetExtraText(std::wstring_view text) override { m_extraText = text; }
    bool IsFilled() const { return m_filled; }

private:
    CChoiceCollection m_choices;
    std::wstring m_extraText;
    bool m_filled = false;
};

class CBitEnumGetEvent : public CQueryEvent
{
public:
    virtual std::uint32_t GetValue() const = 0;
    virtual void SetValue(std::uint32_t value) = 0;

protected:
    CBitEnumGetEvent() : CQueryEvent{eBitEnumGet} {}
};

class CBitEnumGetEventImpl final : public TQueryEventImpl<CBitEnumGetEvent>
{
public:
    using TQueryEventImpl::TQueryEventImpl;

    std::uint32_t GetValue() const override { return m_value; }
    void SetValue(std::uint32_t value) override { m_value = value; }

private:
    std::uint32_t m_value = 0;
};

class COptionGetEvent : public CQueryEvent
{
public:
    virtual CChoiceCollection& GetOptions() = 0;

protected:
    COptionGetEvent() : CQueryEvent{eOptionGet} {}
};

class COptionGetEventImpl final : public TQueryEventImpl<COptionGetEvent>
{
public:
    COptionGetEventImpl(EventSource source, CChoiceCollection options)
        : TQueryEventImpl{std::move(source)}, m_options{std::move(options)}
    {
    }

    CChoiceCollection& GetOptions() override { return m_options; }

private:
    CChoiceCollection m_options;
};

} // namespace zelvan
