#pragma once

#include "framework/dtmaccess/ParameterDescriptor.h"

#include <cstdint>
#include <memory>

namespace zelvan
{

// Takes the value text apart as its value type says. A text that does not fit the format changes no field.
class CDateOrTimeParameterDescriptor : public CParameterDescriptor
{
public:
    struct Fields
    {
        std::uint8_t day = 1;
        std::uint8_t month = 1;
        std::int16_t year = 1990;
        // The two parts of a time or a duration. A date with time has its milliseconds in the first.
        int firstNumber = 0;
        int secondNumber = 0;
        std::int64_t timeValue = 0;
        int hour = 0;
        int minute = 0;
        int second = 0;
        int firstTrailingDigit = 0;
        int secondTrailingDigit = 0;

        bool operator==(const Fields&) const = default;
    };

    // The subclass for the description's value type; null for any other type, and for a text that is no description.
    static std::unique_ptr<CDateOrTimeParameterDescriptor> CreateDateOrTimeDescriptor(long uiId, long parameterId,
                                                                                      const DtmUIRequests& requests,
                                                                                      std::wstring_view xml);

    CDateOrTimeParameterDescriptor(long uiId, long parameterId, const DtmUIRequests& requests, std::wstring_view xml);

    const Fields& GetFields() const { return m_fields; }

private:
    void ReadDetails(const XmlNode& controlData) final;
    void ParseDate();
    void ParseTime();
    void ParseFFTimeValue();
    void ParseFFDateTime();
    void ParseFFDuration() { ParseTime(); }

    Fields m_fields;
};

// The subclasses only tell which value type an object was created for; a reload may bring another.

class CDateParameterDescriptor final : public CDateOrTimeParameterDescriptor
{
public:
    using CDateOrTimeParameterDescriptor::CDateOrTimeParameterDescriptor;
};

class CTimeParameterDescriptor final : public CDateOrTimeParameterDescriptor
{
public:
    using CDateOrTimeParameterDescriptor::CDateOrTimeParameterDescriptor;
};

class CFFTimeValueParameterDescriptor final : public CDateOrTimeParameterDescriptor
{
public:
    using CDateOrTimeParameterDescriptor::CDateOrTimeParameterDescriptor;
};

class CFFDateTimeParameterDescriptor final : public CDateOrTimeParameterDescriptor
{
public:
    using CDateOrTimeParameterDescriptor::CDateOrTimeParameterDescriptor;
};

class CFFDurationParameterDescriptor final : public CDateOrTimeParameterDescriptor
{
public:
    using CDateOrTimeParameterDescriptor::CDateOrTimeParameterDescriptor;
};

} // namespace zelvan
