#pragma once

#include <windows.h>

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <span>

namespace zelvan::test
{

// For finding leaks: what is in use on every heap of the process.
inline std::ptrdiff_t HeapBytes()
{
    HANDLE heaps[64];
    const DWORD count = std::min<DWORD>(GetProcessHeaps(std::size(heaps), heaps), std::size(heaps));
    std::ptrdiff_t bytes = 0;
    for (const HANDLE heap : std::span{heaps, count})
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
