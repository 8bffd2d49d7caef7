/*
 * Describes a text parameter: what the base class loads from the XML, and in addition the length
 * limit and whether the text is packed.
 */
#pragma once

#include "framework/dtmaccess/ParameterDescriptor.h"

namespace zelvan
{

class CStringParameterDescriptor final : public CParameterDescriptor
{
public:
    // Negative, so that it cannot be mistaken for a real length, not even for 0.
    static constexpr long NoLength = -1;

    CStringParameterDescriptor(long uiId, long parameterId, const DtmUIRequests& requests, std::wstring_view xml);

    bool IsPacked() const { return GetValueType() == EValueType::PackedAscii; }
    // The greatest length of the text, or NoLength.
    long GetStringLength() const { return m_stringLength; }

private:
    void ReadDetails(const XmlNode& controlData) override { ReadStringAttributes(controlData); }
    void ReadStringAttributes(const XmlNode& controlData);

    long m_stringLength = NoLength;
};

} // namespace zelvan
