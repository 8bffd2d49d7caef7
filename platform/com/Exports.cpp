// The entry point and the exports of a COM server. The linker takes this file into every DLL, because a DLL's start-up
// code asks for DllMain, and into no program.
#include "platform/com/ComModule.h"

namespace __gnu_cxx
{
// Frees the memory that the C++ runtime sets aside for exceptions at each load, and does not free by itself.
void __freeres() noexcept;
} // namespace __gnu_cxx

using zelvan::ThisComModule;

extern "C" BOOL WINAPI DllMain(HINSTANCE module, DWORD reason, void* reserved)
{
    const bool succeeded = ThisComModule().OnLoaderEvent(module, reason, reserved);
    if (reason == DLL_PROCESS_DETACH)
        __gnu_cxx::__freeres();
    return succeeded;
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
