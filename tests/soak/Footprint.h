// What a process holds that a host running for a whole shift would run out of, measured before and after many rounds.
//
//     const Footprint warm = Footprint::Measure(dtm);
//     ... many rounds ...
//     EXPECT_THAT(Footprint::Measure(dtm), HoldsNoMoreThan(warm, rounds));
#pragma once

#include "standins/dtm/StandInDtm.h"

#include <gmock/gmock.h>

#include <cstddef>
#include <ostream>

namespace zelvan::test
{

struct Footprint
{
    // Every window of the process, top-level, child and message-only.
    int windows = 0;
    int gdiObjects = 0;
    // In use on every heap of the process.
    std::ptrdiff_t heapBytes = 0;
    // Those of the stand-in DTM that the rounds share, if they share one.
    ULONG dtmReferences = 0;

    static Footprint Measure(standins::StandInDtm* dtm = nullptr);
};

void PrintTo(const Footprint& footprint, std::ostream* out);

// The heap may grow a little for reasons outside the product, such as a cache of MSXML's or the C++ runtime's records
// of a first exception: this much in all, however many rounds ran.
inline constexpr std::ptrdiff_t HeapNoise = 8 * 1024;

// Matches a footprint that holds no more windows, GDI objects and DTM references than the one before, and no more heap
// beyond the noise. The failure shows both and what grew by how much per round.
testing::Matcher<const Footprint&> HoldsNoMoreThan(const Footprint& before, int rounds);

} // namespace zelvan::test
