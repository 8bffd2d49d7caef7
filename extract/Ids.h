#pragma once

#include "framework/core/util/Ids.h"

#include <string_view>

namespace zelvan::extract
{

// The FDT function of the upload. A function call without a readable id counts as this one too.
inline constexpr int UploadFunctionId = 1002;

// The control registers with the DTM under one of these names, and the name decides the page that it starts on: the
// DTM and the user see the same.
inline constexpr std::wstring_view UploadUIName = L"ZelvanLogExtract.UICtrl.Upload";
inline constexpr std::wstring_view FileViewUIName = L"ZelvanLogExtract.UICtrl.View";

inline constexpr ViewId ExtractViewId = 1;
inline constexpr ViewId FileViewId = 2;

} // namespace zelvan::extract
