#include "framework/core/host/EditModelBase.h"

#include "framework/core/dtm/FunctionCall.h"
#include "framework/core/events/SetEvents.h"
#include "framework/core/util/Conversions.h"
#include "platform/CallScope.h"

namespace zelvan
{
namespace
{

std::optional<std::wstring> ValueIf(bool usable, std::wstring value)
{
    return usable ? std::optional{std::move(value)} : std::nullopt;
}

} // namespace

void CEditModelBase::Init(IUIController& controller, const ITextResource& texts, IUnknown* dtm,
                          std::wstring_view invokeId, std::wstring_view uiName)
{
    m_context = DtmUIContext{dtm};
    m_context2 = DtmUIContext2{dtm};
    m_invokeId = invokeId;
    m_controller = &controller;
    m_texts = &texts;
    m_uiName = uiName;
}

void CEditModelBase::DetachDtm()
{
    m_context = {};
    m_context2 = {};
}

bool CEditModelBase::OnEvent(CUIEventBase& event)
{
    return event.Dispatch(*this);
}

bool CEditModelBase::IsEditable() const
{
    return m_controller && m_controller->GetUserLevel() != L"observer" && m_controller->HasEditPermission();
}

bool CEditModelBase::OnBitEnumSet(CBitEnumSetEvent& event)
{
    return OnValueSet(event, ValueIf(event.IsValid(), CConversions::from_ulong(event.GetValue())));
}

bool CEditModelBase::OnComboBoxSet(CComboBoxSetEvent& event)
{
    const CChoice choice = event.GetChoice();
    return OnValueSet(event, ValueIf(!choice.IsEmpty(), choice.GetTag()));
}

bool CEditModelBase::OnTextDataSet(CTextDataSetEvent& event)
{
    return OnValueSet(event, ValueIf(event.IsValid(), event.GetText()));
}

bool CEditModelBase::OnGenericSet(CGenericSetEvent& event)
{
    return OnValueSet(event, ValueIf(event.IsValid(), event.GetValue()));
}

std::uint32_t CEditModelBase::GetFunctionId() const
{
    std::uint32_t id = 0;
    IgnoreFailure([&] { id = CConversions::to_ulong(ReadFunctionId(m_functionCall)); });
    return id;
}

std::wstring CEditModelBase::LookupText(std::wstring_view key) const
{
    return m_context2 ? m_context2.GetText(key) : L"##" + std::wstring{key};
}

std::wstring CEditModelBase::GetPropertyText(std::wstring_view name) const
{
    // A failing call leaves the value empty.
    const Variant value = GetDtmTextSource2().GetProperty(name);
    std::wstring text;
    IgnoreFailure([&] { text = value.ToText(); });
    return text;
}

} // namespace zelvan
