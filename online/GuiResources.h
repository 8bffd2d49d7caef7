#pragma once

#include <cstdint>

namespace zelvan::online
{

// How many handles of one kind the process holds, and how many it may. A quota of 0 is unknown.
struct HandleUsage
{
    std::uint32_t used = 0;
    std::uint32_t quota = 0;
};

struct GuiResources
{
    HandleUsage gdi;
    HandleUsage user;
};

// Those of this process; all 0 when a quota cannot be read.
GuiResources ReadGuiResources();

} // namespace zelvan::online
