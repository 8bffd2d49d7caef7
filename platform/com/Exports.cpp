// The entry point and the exports of a COM server. The linker takes this file into every DLL, because a DLL's start-up
// code asks for DllMain, and into no program.
#include "platform/com/ComModule.h"

#include <pthread.h>

// The runtime has these two, but no header declares them.
namespace __gnu_cxx
{
void __freeres() noexcept;
} // namespace __gnu_cxx
extern "C" void* __pth_gpointer_locked(pthread_t thread);

using zelvan::ThisComModule;

namespace
{

// The other threads are gone then, perhaps with a lock of the runtime in their hands.
constinit bool g_processIsEnding = false;

// The C++ runtime, which is linked into the DLL, never expects to be unloaded. At each load it sets aside memory for
// exceptions, and takes one of the process's thread-local slots; when those run out, it ends the process.
struct RuntimeCleanup
{
    ~RuntimeCleanup()
    {
        if (g_processIsEnding)
            return;
        __gnu_cxx::__freeres();

        // Its slot is the one that holds its record of this thread.
        constexpr DWORD slotCount = TLS_MINIMUM_AVAILABLE + 1024;
        const void* record = __pth_gpointer_locked(pthread_self());
        for (DWORD slot = 0; record && slot < slotCount; ++slot)
        {
            if (TlsGetValue(slot) == record)
                TlsFree(slot);
        }
    }
};

// Destroyed after every other static object.
__attribute__((init_priority(101))) RuntimeCleanup g_runtimeCleanup;

} // namespace

extern "C" BOOL WINAPI DllMain(HINSTANCE module, DWORD reason, void* reserved)
{
    g_processIsEnding = reason == DLL_PROCESS_DETACH && reserved;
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
