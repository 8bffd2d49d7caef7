// How long the soak tests run. 32-bit code may run under emulation, several times slower, and so runs fewer rounds.
#pragma once

namespace zelvan::test
{

constexpr bool MayBeEmulated = sizeof(void*) == 4;
// Enough to load everything that is loaded once and to fill the caches.
constexpr int WarmUpRounds = 5;

} // namespace zelvan::test
