#pragma once

#include "framework/core/util/Ids.h"

namespace zelvan::extract
{

// The FDT function that opens the extraction page. Every other one opens the file view page.
inline constexpr int UploadFunctionId = 1002;

inline constexpr ViewId ExtractViewId = 1;
inline constexpr ViewId FileViewId = 2;

} // namespace zelvan::extract
