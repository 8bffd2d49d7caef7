#pragma once

#include <atomic>

namespace zelvan
{

// While one of these exists, the module must not be unloaded.
class ModuleLock
{
public:
    ModuleLock() { ++s_count; }
    ~ModuleLock() { --s_count; }
    ModuleLock(const ModuleLock&) = delete;
    ModuleLock& operator=(const ModuleLock&) = delete;

    static bool IsHeld() { return s_count > 0; }

private:
    static inline std::atomic<int> s_count = 0;
};

} // namespace zelvan
