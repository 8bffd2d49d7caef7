#pragma once

#include <windows.h>

namespace zelvan::test
{

// For finding leaks. GetGuiResources would do it on Windows, but answers 0 under Wine.
inline int CountGdiObjects()
{
    int count = 0;
    for (UINT_PTR handle = 1; handle < 0x10000; ++handle)
        count += GetObjectType(reinterpret_cast<HGDIOBJ>(handle)) != 0;
    return count;
}

} // namespace zelvan::test
