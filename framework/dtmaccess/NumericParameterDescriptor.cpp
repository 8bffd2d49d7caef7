#include "framework/dtmaccess/NumericParameterDescriptor.h"

namespace zelvan
{

CNumericParameterDescriptor::CNumericParameterDescriptor(long uiId, long parameterId, const DtmUIRequests& requests,
                                                         std::wstring_view xml)
    : CParameterDescriptor{requests, parameterId}
{
    Load(uiId, xml);
}

int CNumericParameterDescriptor::GetByteSize() const
{
    switch (GetValueType())
    {
    case EValueType::UInt8:
    case EValueType::Int8: return 1;
    case EValueType::UInt16:
    case EValueType::Int16: return 2;
    case EValueType::UInt24:
    case EValueType::Int24: return 3;
    case EValueType::UInt32:
    case EValueType::Int32:
    case EValueType::Float: return 4;
    case EValueType::Double: return 8;
    default: return -1;
    }
}

void CNumericParameterDescriptor::ReadLimits(const XmlNode& controlData)
{
    const bool read = IgnoreFailure([&] {
        m_max = controlData.Attribute(L"max", L"");
        m_min = controlData.Attribute(L"min", L"");
    });
    if (!read)
        m_min = m_max = L"";
}

} // namespace zelvan
