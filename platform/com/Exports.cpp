// The entry point and the exports of a COM server. The linker takes this file into every DLL, because a DLL's start-up
// code asks for DllMain, and into no program.
#include "platform/com/ComModule.h"

#include <pthread.h>

#include <bitset>

namespace __gnu_cxx
{
void __freeres() noexcept;
} // namespace __gnu_cxx

using zelvan::ThisComModule;

namespace
{

// The C++ runtime, which is linked into the DLL, never expects to be unloaded. At each load it sets aside 70 KB for
// exceptions, and takes one of the process's thread-local slots; when those run out, it ends the process.
class RuntimeCleanup
{
public:
    // The runtime does not tell which slot is its own, but fills it when it first meets a thread.
    RuntimeCleanup()
    {
        const Slots before = FilledSlots();
        pthread_self();
        const Slots added = FilledSlots() & ~before;
        for (DWORD slot = 0; added.count() == 1 && !m_runtimeSlot; ++slot)
        {
            if (added[slot])
                m_runtimeSlot = slot;
        }
    }

    ~RuntimeCleanup()
    {
        __gnu_cxx::__freeres();
        if (m_runtimeSlot)
            TlsFree(*m_runtimeSlot);
    }

private:
    using Slots = std::bitset<TLS_MINIMUM_AVAILABLE + 1024>;

    static Slots FilledSlots()
    {
        Slots filled;
        for (DWORD slot = 0; slot < filled.size(); ++slot)
            filled[slot] = TlsGetValue(slot) != nullptr;
        return filled;
    }

    std::optional<DWORD> m_runtimeSlot;
};

// Built before every other static object and destroyed after them.
__attribute__((init_priority(101))) const RuntimeCleanup g_runtimeCleanup;

} // namespace

extern "C" BOOL WINAPI DllMain(HINSTANCE module, DWORD reason, void* reserved)
{
    return ThisComModule().OnLoaderEvent(module, reason, reserved);
}

STDAPI DllCanUnloadNow()
{
    return ThisComModule().CanUnloadNow();
}

STDAPI DllGetClassObject(REFCLSID classId, REFIID id, void** object)
{
    return ThisComModule().GetClassObject(classId, id, object);
}

STDAPI DllRegisterServer()
{
    return ThisComModule().RegisterServer();
}

STDAPI DllUnregisterServer()
{
    return ThisComModule().UnregisterServer();
}
