#include "framework/dtmaccess/ParameterDescriptionFactory.h"

#include "framework/dtmaccess/DateOrTimeParameterDescriptor.h"
#include "framework/dtmaccess/EnumParameterDescriptors.h"
#include "framework/dtmaccess/FFValueArrayParameterDescriptor.h"
#include "framework/dtmaccess/NumericParameterDescriptor.h"
#include "framework/dtmaccess/StringParameterDescriptor.h"

namespace zelvan
{

IParameterDescription* CParameterDescriptionFactory::GetParameterDescription(long uiId, long parameterId)
{
    if (const auto known = m_descriptors.find(parameterId); known != m_descriptors.end())
    {
        IParameterDescription* descriptor = known->second.get();
        if (descriptor)
            descriptor->Reload(uiId);
        return descriptor;
    }

    // Should the same parameter be asked for from inside the DTM's call, the descriptor handed out there stays.
    return m_descriptors.try_emplace(parameterId, CreateDescriptor(uiId, parameterId)).first->second.get();
}

std::unique_ptr<IParameterDescription> CParameterDescriptionFactory::CreateDescriptor(long uiId, long parameterId) const
{
    const auto [kind, xml] = m_requests.GetParameterDescription(uiId, parameterId);
    switch (static_cast<EParameterKind>(kind))
    {
    case EParameterKind::Numeric:
        return std::make_unique<CNumericParameterDescriptor>(uiId, parameterId, m_requests, xml);
    case EParameterKind::String:
        return std::make_unique<CStringParameterDescriptor>(uiId, parameterId, m_requests, xml);
    case EParameterKind::Enumeration:
        return std::make_unique<CEnumParameterDescriptor>(uiId, parameterId, m_requests, xml);
    case EParameterKind::BitEnumeration:
        return std::make_unique<CBitEnumParameterDescriptor>(uiId, parameterId, m_requests, xml);
    case EParameterKind::DateOrTime:
        return CDateOrTimeParameterDescriptor::CreateDateOrTimeDescriptor(uiId, parameterId, m_requests, xml);
    case EParameterKind::ValueArray:
        return std::make_unique<CFFValueArrayParameterDescriptor>(uiId, parameterId, m_requests, xml);
    default: return nullptr;
    }
}

} // namespace zelvan
