#pragma once

#include <windows.h>

#include <algorithm>
#include <cstddef>
#include <vector>

namespace zelvan::test
{

inline std::vector<HANDLE> ProcessHeaps()
{
    std::vector<HANDLE> heaps(64);
    heaps.resize(std::min<DWORD>(GetProcessHeaps(heaps.size(), heaps.data()), heaps.size()));
    return heaps;
}

// For finding writes after free: the tests run with heap checks that fill freed memory with a pattern, and the
// validation checks that it is still there.
inline bool HeapsAreValid()
{
    return std::ranges::all_of(ProcessHeaps(), [](HANDLE heap) { return HeapValidate(heap, 0, nullptr) != FALSE; });
}

// For finding leaks: what is in use on every heap of the process.
inline std::ptrdiff_t HeapBytes()
{
    std::ptrdiff_t bytes = 0;
    for (const HANDLE heap : ProcessHeaps())
    {
        // A heap that checks for use after free holds back the last blocks that were freed. This pushes them out.
        for (int block = 0; block < 2000; ++block)
            HeapFree(heap, 0, HeapAlloc(heap, 0, 1));
        HeapLock(heap);
        for (PROCESS_HEAP_ENTRY entry{}; HeapWalk(heap, &entry);)
            bytes += entry.wFlags & PROCESS_HEAP_ENTRY_BUSY ? entry.cbData : 0;
        HeapUnlock(heap);
    }
    return bytes;
}

} // namespace zelvan::test
