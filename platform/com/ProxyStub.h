#pragma once

#include <ole2.h>

// What widl generates for a module with a proxy and stub, compiled with ENTRY_PREFIX=Prx.
extern "C"
{
    BOOL WINAPI PrxDllMain(HINSTANCE module, DWORD reason, void* reserved);
    HRESULT WINAPI PrxDllCanUnloadNow();
    HRESULT WINAPI PrxDllGetClassObject(REFCLSID classId, REFIID id, void** object);
    HRESULT WINAPI PrxDllRegisterServer();
    HRESULT WINAPI PrxDllUnregisterServer();
}

namespace zelvan
{

// The entry points of the interface proxy and stub that are built into a server.
struct ProxyStub
{
    decltype(&PrxDllMain) main = PrxDllMain;
    decltype(&PrxDllCanUnloadNow) canUnloadNow = PrxDllCanUnloadNow;
    decltype(&PrxDllGetClassObject) getClassObject = PrxDllGetClassObject;
    decltype(&PrxDllRegisterServer) registerServer = PrxDllRegisterServer;
    decltype(&PrxDllUnregisterServer) unregisterServer = PrxDllUnregisterServer;
};

} // namespace zelvan
