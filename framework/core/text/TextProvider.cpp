#include "framework/core/text/TextProvider.h"

#include "framework/core/util/Conversions.h"

namespace zelvan
{
namespace
{

constexpr std::wstring_view UnknownMark = L"##";

std::wstring MarkedUnknown(std::wstring_view key)
{
    return std::wstring{UnknownMark}.append(key);
}

std::wstring KeyOf(ETextId id)
{
    return L"UI_TEXT_" + CConversions::from_uint(static_cast<unsigned>(id));
}

} // namespace

std::wstring CTextProvider::GetText(std::wstring_view key) const
{
    if (m_context)
        return m_context.GetText(key);
    if (m_context2)
        return m_context2.GetText(key);
    return MarkedUnknown(key);
}

std::wstring CTextProvider::GetTextById(ETextId id) const
{
    std::wstring text;
    return Lookup(KeyOf(id), text) ? text : GetDefaultText(id);
}

std::wstring CTextProvider::GetTextOrKey(std::wstring_view key) const
{
    // What the caller's key refers to may not survive the call to the DTM.
    const std::wstring ownKey{key};
    const std::wstring text = GetText(ownKey);
    return text.starts_with(UnknownMark) ? ownKey : text;
}

bool CTextProvider::Lookup(std::wstring_view key, std::wstring& text) const
{
    text = GetText(key);
    return text != MarkedUnknown(key);
}

std::wstring CTextProvider::GetDefaultText(ETextId id)
{
    switch (id)
    {
    case ETextId::Connected: return L"Connected";
    case ETextId::Disconnected: return L"Disconnected";
    case ETextId::ValidModified: return L"ValidModified";
    case ETextId::InvalidModified: return L"InvalidModified";
    case ETextId::AllDataLoaded: return L"AllDataLoaded";
    case ETextId::DefaultDataSet: return L"Default";
    case ETextId::Communicating: return L"Communication with device is in progress";
    case ETextId::DataSet: return L"Data set";
    case ETextId::DataSetLocked: return L"Data set locked";
    case ETextId::Device: return L"Device";
    case ETextId::DeviceLocked: return L"Device locked";
    case ETextId::Failure: return L"Failure";
    case ETextId::FunctionalCheck: return L"Functional check";
    case ETextId::OffSpecification: return L"Off specification";
    case ETextId::MaintenanceRequired: return L"Maintenance required";
    case ETextId::Ok: return L"OK";
    case ETextId::DiagnosisDeactivated: return L"Diagnosis deactivated";
    case ETextId::UnknownValidationError: return L"Unknown validation error";
    case ETextId::ValueOutOfRange: return L"Numeric value must be within {min} and {max}";
    case ETextId::LengthOutOfRange: return L"String length must be within {min} and {max}";
    case ETextId::NotAWholeNumber: return L"Input is not a valid whole number";
    case ETextId::NotAFloatingNumber: return L"Input is not a valid floating number";
    case ETextId::NotDivisibleByStep: return L"Input value must be divisible by {step}";
    case ETextId::ModifiedInDevice: return L"Data modified in device";
    case ETextId::DirectMode: return L"Direct mode";
    case ETextId::ButtonDisabled: return L"This button is currently disabled!";
    case ETextId::ValueNotAvailable: return L"Value is not available!";
    case ETextId::ValueRefreshing: return L"This value is read from device periodically!";
    case ETextId::ValueModified: return L"This value is modified!";
    case ETextId::Collapse: return L"Collapse";
    case ETextId::Expand: return L"Expand";
    }
    return MarkedUnknown(KeyOf(id));
}

} // namespace zelvan
