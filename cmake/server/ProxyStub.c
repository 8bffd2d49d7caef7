// The proxy and stub of IUICtrl, with the entry points that platform/com/ProxyStub.h declares.
#define ENTRY_PREFIX Prx
#define REGISTER_PROXY_DLL
#define PROXY_DELEGATION

#include <rpc.h>
#include <ole2.h>

// The generated code needs these from the RPC runtime, but MinGW's headers do not declare them.
HRESULT STDMETHODCALLTYPE IUnknown_QueryInterface_Proxy(IUnknown* self, REFIID id, void** object);
ULONG STDMETHODCALLTYPE IUnknown_AddRef_Proxy(IUnknown* self);
ULONG STDMETHODCALLTYPE IUnknown_Release_Proxy(IUnknown* self);

#include "Server_p.c"

PROXYFILE_LIST_START
REFERENCE_PROXY_FILE(Server),
PROXYFILE_LIST_END

DLLDATA_ROUTINES(aProxyFileList, GET_DLL_CLSID)
