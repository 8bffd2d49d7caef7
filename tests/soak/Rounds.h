// How long the soak tests run. Emulated 32-bit code is several times slower, so it runs fewer rounds.
#pragma once

namespace zelvan::test
{

constexpr bool Emulated = sizeof(void*) == 4;
// Enough to load everything that is loaded once and to fill the caches.
constexpr int WarmUpRounds = 5;

} // namespace zelvan::test
