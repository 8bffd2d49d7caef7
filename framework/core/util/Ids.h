#pragma once

#include <cstdint>

namespace zelvan
{

using ViewId = std::int32_t;
using ControlId = std::uint32_t;
using HelpContextId = std::uint32_t;

inline constexpr ViewId NoView = -1;

} // namespace zelvan
