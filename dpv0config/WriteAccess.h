#pragma once

#include "framework/core/util/Conversions.h"
#include "platform/CallScope.h"

namespace zelvan::dpv0config
{

// Reads the text of NOTIFY_WRITE_ACCESS. One that is no boolean grants access, since a VARIANT_TRUE arrives as "-1".
inline bool GrantsWriteAccess(std::wstring_view text)
{
    bool writable = true;
    IgnoreFailure([&] { writable = CConversions::to_bool(text); });
    return writable;
}

} // namespace zelvan::dpv0config
