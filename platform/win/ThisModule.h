#pragma once

#include <windows.h>

#include <string>

extern "C" IMAGE_DOS_HEADER __ImageBase;

namespace zelvan
{

// The DLL or program that this code is linked into. It holds the resources and owns the window classes.
inline HMODULE ThisModule()
{
    return reinterpret_cast<HMODULE>(&__ImageBase);
}

inline std::wstring ThisModulePath()
{
    constexpr DWORD longestPath = 32768;
    std::wstring path(longestPath, L'\0');
    return path.substr(0, GetModuleFileNameW(ThisModule(), path.data(), longestPath));
}

} // namespace zelvan
