/*
 * Keeps one reference-counted table of small icons for the whole module. The first
 * AcquireSharedIcons fills it from the icon library, files and callers can add or replace entries,
 * and the last ReleaseSharedIcons empties it. Handles from GetIcon are lent and end with their
 * entry.
 */
#include "framework/core/services/SharedIcons.h"

#include "framework/core/util/GlobalUtilities.h"
#include "platform/win/Handle.h"
#include "platform/win/ThisModule.h"

#include <map>
#include <string>

namespace zelvan
{
namespace
{

constexpr wchar_t LibraryName[] = L"Ordalith.dll";

int g_users = 0;
UniqueLibrary g_library;
std::map<int, UniqueIcon> g_icons;

UniqueLibrary LoadIconLibrary()
{
    // The copy beside this module wins over one found by name alone.
    const std::wstring besideModule = CGlobalUtilities::GetModuleDirectory(ThisModule()) + LibraryName;
    for (const wchar_t* path : {besideModule.c_str(), LibraryName})
    {
        if (const HMODULE library = LoadLibraryExW(path, nullptr, LOAD_LIBRARY_AS_DATAFILE))
            return UniqueLibrary{library};
    }
    return nullptr;
}

UniqueIcon LoadSmallIcon(HMODULE module, const wchar_t* name, UINT flags)
{
    constexpr int Size = CSharedIcons::IconSize;
    return UniqueIcon{static_cast<HICON>(LoadImageW(module, name, IMAGE_ICON, Size, Size, flags))};
}

UniqueIcon LoadIconFile(std::wstring_view path)
{
    return LoadSmallIcon(nullptr, std::wstring{path}.c_str(), LR_LOADFROMFILE);
}

} // namespace

void CSharedIcons::AcquireSharedIcons()
{
    if (++g_users > 1)
        return;

    g_library = LoadIconLibrary();
    if (!g_library)
        return;
    // An id without a resource still gets an entry, holding null, so AddIcon treats it as taken.
    for (int id = 1; id <= ICON_LAST_IN_LIBRARY; ++id)
        g_icons[id] = LoadSmallIcon(g_library.get(), MAKEINTRESOURCEW(id), LR_DEFAULTCOLOR);
}

void CSharedIcons::ReleaseSharedIcons()
{
    if (g_users > 0 && --g_users > 0)
        return;

    g_icons.clear();
    g_library.reset();
}

HICON CSharedIcons::GetIcon(int id)
{
    const auto found = g_icons.find(id);
    return found != g_icons.end() ? found->second.get() : nullptr;
}

int CSharedIcons::AddIcon(HICON icon, int id)
{
    // With only the library loaded the largest id is 37, so the new icon gets 38; after one was
    // added as 1000, it gets 1001.
    if (id == 0)
        id = g_icons.empty() ? 1 : g_icons.rbegin()->first + 1;
    return g_icons.try_emplace(id, icon).second ? id : 0;
}

int CSharedIcons::LoadIconFromFile(std::wstring_view path, int id)
{
    UniqueIcon icon = LoadIconFile(path);
    if (!icon)
        return -1;

    // The table owns the icon only if it was added. Otherwise the local owner keeps it and
    // destroys it on return.
    const int added = AddIcon(icon.get(), id);
    if (added != 0)
        icon.release();
    return added;
}

HICON CSharedIcons::ReplaceIconFromFile(std::wstring_view path, int id)
{
    UniqueIcon icon = LoadIconFile(path);
    if (!icon)
        return nullptr;

    g_icons[id] = std::move(icon);
    return GetIcon(id);
}

} // namespace zelvan
