// The user has changed the value of a control. IsValid tells whether the control's validator accepted it.
#pragma once

#include "framework/core/events/IUIEventCallback.h"
#include "framework/core/events/UIEventBase.h"
#include "framework/core/util/ChoiceCollection.h"

namespace zelvan
{

class CTextDataSetEvent : public CControlEvent
{
public:
    virtual std::wstring GetText() const = 0;
    virtual bool IsValid() const = 0;

protected:
    CTextDataSetEvent() : CControlEvent{eTextDataSet} {}
};

class CTextDataSetEventImpl final : public TControlEventImpl<CTextDataSetEvent>
{
public:
    CTextDataSetEventImpl(EventSource source, std::wstring text, bool valid)
        : TControlEventImpl{std::move(source)}, m_text{std::move(text)}, m_valid{valid}
    {
    }

    bool Dispatch(IUIEventCallback& callback) override { return callback.OnTextDataSet(*this); }
    std::wstring GetText() const override { return m_text; }
    bool IsValid() const override { return m_valid; }

private:
    std::wstring m_text;
    bool m_valid;
};

class CGenericSetEvent : public CControlEvent
{
public:
    virtual std::wstring GetValue() const = 0;
    virtual bool IsValid() const = 0;

protected:
    CGenericSetEvent() : CControlEvent{eGenericSet} {}
};

class CGenericSetEventImpl final : public TControlEventImpl<CGenericSetEvent>
{
public:
    CGenericSetEventImpl(EventSource source, std::wstring value, bool valid)
        : TControlEventImpl{std::move(source)}, m_value{std::move(value)}, m_valid{valid}
    {
    }

    bool Dispatch(IUIEventCallback& callback) override { return callback.OnGenericSet(*this); }
    std::wstring GetValue() const override { return m_value; }
    bool IsValid() const override { return m_valid; }

private:
    std::wstring m_value;
    bool m_valid;
};

class CBitEnumSetEvent : public CControlEvent
{
public:
    virtual std::uint32_t GetValue() const = 0;
    virtual bool IsValid() const = 0;

protected:
    CBitEnumSetEvent() : CControlEvent{eBitEnumSet} {}
};

class CBitEnumSetEventImpl final : public TControlEventImpl<CBitEnumSetEvent>
{
public:
    CBitEnumSetEventImpl(EventSource source, std::uint32_t value, bool valid)
        : TControlEventImpl{std::move(source)}, m_value{value}, m_valid{valid}
    {
    }

    bool Dispatch(IUIEventCallback& callback) override { return callback.OnBitEnumSet(*this); }
    std::uint32_t GetValue() const override { return m_value; }
    bool IsValid() const override { return m_valid; }

private:
    std::uint32_t m_value;
    bool m_valid;
};

class CComboBoxSetEvent : public CControlEvent
{
public:
    virtual CChoice GetChoice() const = 0;
    virtual int GetSelectedIndex() const = 0;

protected:
    CComboBoxSetEvent() : CControlEvent{eComboBoxSet} {}
};

class CComboBoxSetEventImpl final : public TControlEventImpl<CComboBoxSetEvent>
{
public:
    CComboBoxSetEventImpl(EventSource source, CChoice choice, int selectedIndex)
        : TControlEventImpl{std::move(source)}, m_choice{std::move(choice)}, m_selectedIndex{selectedIndex}
    {
    }

    bool Dispatch(IUIEventCallback& callback) override { return callback.OnComboBoxSet(*this); }
    CChoice GetChoice() const override { return m_choice; }
    int GetSelectedIndex() const override { return m_selectedIndex; }

private:
    CChoice m_choice;
    int m_selectedIndex;
};

class COptionSetEvent : public CControlEvent
{
public:
    virtual CChoice GetOption() const = 0;

protected:
    COptionSetEvent() : CControlEvent{eOptionSet} {}
};

class COptionSetEventImpl final : public TControlEventImpl<COptionSetEvent>
{
public:
    COptionSetEventImpl(EventSource source, CChoice option)
        : TControlEventImpl{std::move(source)}, m_option{std::move(option)}
    {
    }

    bool Dispatch(IUIEventCallback& callback) override { return callback.OnOptionSet(*this); }
    CChoice GetOption() const override { return m_option; }

private:
    CChoice m_option;
};

} // namespace zelvan
