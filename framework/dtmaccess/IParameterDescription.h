#pragma once

#include "framework/dtmaccess/ParameterTypes.h"

#include <string>

namespace zelvan
{

// What the DTM tells about one device parameter.
class IParameterDescription
{
public:
    virtual ~IParameterDescription() = default;

    virtual std::wstring GetLabel() const = 0;
    virtual std::wstring GetTooltip() const = 0;
    virtual std::wstring GetValue() const = 0;
    virtual std::wstring GetUnit() const = 0;
    virtual std::wstring GetName() const = 0;
    virtual EValueType GetValueType() const = 0;

    // Asks the DTM again. An answer that is no description changes nothing; a failing call is a ComError.
    virtual void Reload(long uiId) = 0;
};

} // namespace zelvan
