#pragma once

#include "framework/dtmaccess/ParameterDescriptor.h"

namespace zelvan
{

class CNumericParameterDescriptor final : public CParameterDescriptor
{
public:
    CNumericParameterDescriptor(long uiId, long parameterId, const DtmUIRequests& requests, std::wstring_view xml);

    // As the DTM sent them: they may be empty, or no numbers at all.
    std::wstring GetMin() const { return m_min; }
    std::wstring GetMax() const { return m_max; }
    // -1 when the value type is no number.
    int GetByteSize() const;

private:
    void ReadDetails(const XmlNode& controlData) override { ReadLimits(controlData); }
    void ReadLimits(const XmlNode& controlData);

    std::wstring m_min;
    std::wstring m_max;
};

} // namespace zelvan
