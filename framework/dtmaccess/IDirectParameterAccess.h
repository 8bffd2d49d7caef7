#pragma once

#include "framework/dtmaccess/IParameterDescription.h"

namespace zelvan
{

class IDirectParameterAccess
{
public:
    virtual ~IDirectParameterAccess() = default;

    // Freshly read from the DTM, and owned by this object. Null for a parameter that cannot be described.
    virtual IParameterDescription* GetParameterDescription(long uiId, long parameterId) = 0;
};

} // namespace zelvan
