#include "framework/dtmaccess/DateOrTimeParameterDescriptor.h"

#include <cwchar>

namespace zelvan
{
namespace
{

// Whether the text yields every one of the numbers.
template <std::same_as<int>... Numbers>
bool Scan(const std::wstring& text, const wchar_t* format, Numbers&... numbers)
{
    return std::swscanf(text.c_str(), format, &numbers...) == sizeof...(numbers);
}

void SetDate(CDateOrTimeParameterDescriptor::Fields& fields, int year, int month, int day)
{
    fields.year = static_cast<std::int16_t>(year);
    fields.month = static_cast<std::uint8_t>(month);
    fields.day = static_cast<std::uint8_t>(day);
}

} // namespace

std::unique_ptr<CDateOrTimeParameterDescriptor> CDateOrTimeParameterDescriptor::CreateDateOrTimeDescriptor(
    long uiId, long parameterId, const DtmUIRequests& requests, std::wstring_view xml)
{
    const XmlNode controlData = FindControlData(xml);
    if (!controlData)
        return nullptr;

    switch (ValueTypeOf(controlData))
    {
    case EValueType::Date: return std::make_unique<CDateParameterDescriptor>(uiId, parameterId, requests, xml);
    case EValueType::Time: return std::make_unique<CTimeParameterDescriptor>(uiId, parameterId, requests, xml);
    case EValueType::FFTimeValue:
        return std::make_unique<CFFTimeValueParameterDescriptor>(uiId, parameterId, requests, xml);
    case EValueType::FFDateAndTime:
        return std::make_unique<CFFDateTimeParameterDescriptor>(uiId, parameterId, requests, xml);
    case EValueType::FFDuration:
        return std::make_unique<CFFDurationParameterDescriptor>(uiId, parameterId, requests, xml);
    default: return nullptr;
    }
}

CDateOrTimeParameterDescriptor::CDateOrTimeParameterDescriptor(long uiId, long parameterId,
                                                               const DtmUIRequests& requests, std::wstring_view xml)
    : CParameterDescriptor{requests, parameterId}
{
    Load(uiId, xml);
}

void CDateOrTimeParameterDescriptor::ReadDetails(const XmlNode&)
{
    switch (GetValueType())
    {
    case EValueType::Date: return ParseDate();
    case EValueType::Time: return ParseTime();
    case EValueType::FFTimeValue: return ParseFFTimeValue();
    case EValueType::FFDateAndTime: return ParseFFDateTime();
    case EValueType::FFDuration: return ParseFFDuration();
    default: return;
    }
}

void CDateOrTimeParameterDescriptor::ParseDate()
{
    int year = 0, month = 0, day = 0;
    if (Scan(GetValue(), L"%04d-%02d-%02d", year, month, day))
        SetDate(m_fields, year, month, day);
}

void CDateOrTimeParameterDescriptor::ParseTime()
{
    Fields read = m_fields;
    if (Scan(GetValue(), L"%d-%d", read.firstNumber, read.secondNumber))
        m_fields = read;
}

void CDateOrTimeParameterDescriptor::ParseFFTimeValue()
{
    m_fields.timeValue = std::wcstoll(GetValue().c_str(), nullptr, 10);
}

void CDateOrTimeParameterDescriptor::ParseFFDateTime()
{
    int year = 0, month = 0, day = 0;
    Fields read = m_fields;
    if (Scan(GetValue(), L"%04d-%02d-%02d %02d:%02d:%02d.%03d %01d %01d", year, month, day, read.hour, read.minute,
             read.second, read.firstNumber, read.firstTrailingDigit, read.secondTrailingDigit))
    {
        SetDate(read, year, month, day);
        m_fields = read;
    }
}

} // namespace zelvan
