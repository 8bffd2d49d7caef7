/*
 * Pairs the numbers of GDI and USER handles that this process holds with the quotas that Windows
 * keeps in the registry.
 */
#include "online/GuiResources.h"

#include "platform/win/Handle.h"

#include <optional>

namespace zelvan::online
{
namespace
{

std::optional<DWORD> ReadRegistryDword(const wchar_t* keyPath, const wchar_t* valueName)
{
    HKEY opened = nullptr;
    if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, keyPath, 0, KEY_READ, &opened) != ERROR_SUCCESS)
        return std::nullopt;

    // Takes over the opened key, so that it is closed on both ways out below.
    const UniqueRegistryKey key{opened};
    DWORD value = 0;
    // Tells the query how much room there is; a longer value makes it fail and so counts as
    // unreadable.
    DWORD size = sizeof value;
    if (RegQueryValueExW(key.get(), valueName, nullptr, nullptr, reinterpret_cast<BYTE*>(&value), &size) !=
        ERROR_SUCCESS)
        return std::nullopt;
    return value;
}

} // namespace

GuiResources ReadGuiResources()
{
    constexpr const wchar_t* QuotaKey = L"SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\Windows";
    const auto gdiQuota = ReadRegistryDword(QuotaKey, L"GDIProcessHandleQuota");
    const auto userQuota = ReadRegistryDword(QuotaKey, L"USERProcessHandleQuota");
    // One unreadable quota discards the other as well, so the caller gets either both usages or
    // only zeros.
    if (!gdiQuota || !userQuota)
        return {};
    return {.gdi = {GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS), *gdiQuota},
            .user = {GetGuiResources(GetCurrentProcess(), GR_USEROBJECTS), *userQuota}};
}

} // namespace zelvan::online
