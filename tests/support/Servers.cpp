#include "tests/support/Servers.h"

#include "contracts/LedInterface.h"
#include "framework/core/util/GlobalUtilities.h"
#include "platform/com/ComError.h"
#include "platform/win/Handle.h"

#include <map>
#include <optional>

namespace zelvan::test
{
namespace
{

std::wstring ReadDefault(const std::wstring& key)
{
    wchar_t text[MAX_PATH]{};
    DWORD size = sizeof text;
    return RegGetValueW(HKEY_CLASSES_ROOT, key.c_str(), nullptr, RRF_RT_REG_SZ, nullptr, text, &size) ? L"" : text;
}

// Whether the server's class is registered with the DLL built beside this program.
bool IsRegisteredHere(std::wstring_view server)
{
    const std::wstring progId = server == LedServer ? LED_PROGID : std::wstring{server} + L".UICtrl";
    const std::wstring classId = ReadDefault(progId + L"\\CLSID");
    return !classId.empty() &&
           lstrcmpiW(ReadDefault(L"CLSID\\" + classId + L"\\InprocServer32").c_str(), ServerPath(server).c_str()) == 0;
}

// Anew, the DLL registers itself even where this program or the prefix has it registered already.
void SetRegistered(std::wstring_view server, bool registered, bool anew = false)
{
    static std::map<std::wstring, std::optional<bool>> known;
    std::optional<bool>& state = known[std::wstring{server}];
    if (state == registered && !anew)
        return;

    // Test programs run side by side, and registering rewrites the server's keys under the feet of another program
    // that is using them. So a program registers only what is not registered yet, and one at a time. The programs
    // that unregister run alone.
    const UniqueHandle<HANDLE, CloseHandle> turn{CreateMutexW(nullptr, FALSE, L"Zelvan.Tests.Registration")};
    WaitForSingleObject(turn.get(), INFINITE);
    const HRESULT result =
        registered && !anew && IsRegisteredHere(server)
            ? S_OK
            : CallExport(ServerPath(server), registered ? "DllRegisterServer" : "DllUnregisterServer");
    ReleaseMutex(turn.get());
    ThrowIfFailed(result);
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

void RegisterServerAnew(std::wstring_view server)
{
    SetRegistered(server, true, true);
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
