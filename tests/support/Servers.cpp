#include "tests/support/Servers.h"

#include "framework/core/util/GlobalUtilities.h"
#include "platform/com/ComError.h"
#include "platform/win/Handle.h"

#include <map>

namespace zelvan::test
{
namespace
{

void SetRegistered(std::wstring_view server, bool registered)
{
    static std::map<std::wstring, std::optional<bool>> known;
    std::optional<bool>& state = known[std::wstring{server}];
    if (state != registered)
        ThrowIfFailed(CallExport(ServerPath(server), registered ? "DllRegisterServer" : "DllUnregisterServer"));
    state = registered;
}

} // namespace

std::wstring ServerPath(std::wstring_view server)
{
    return CGlobalUtilities::GetModuleDirectory(nullptr) + std::wstring{server} + L".dll";
}

void RegisterServer(std::wstring_view server)
{
    SetRegistered(server, true);
}

void UnregisterServer(std::wstring_view server)
{
    SetRegistered(server, false);
}

HRESULT CallExport(const std::wstring& path, const char* name)
{
    const UniqueLibrary library{LoadLibraryW(path.c_str())};
    const auto address = library ? reinterpret_cast<void*>(GetProcAddress(library.get(), name)) : nullptr;
    return address ? reinterpret_cast<HRESULT(WINAPI*)()>(address)() : HRESULT_FROM_WIN32(GetLastError());
}

} // namespace zelvan::test
