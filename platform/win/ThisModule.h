#pragma once

#include <windows.h>

extern "C" IMAGE_DOS_HEADER __ImageBase;

namespace zelvan
{

// The DLL or program that this code is linked into. It holds the resources and owns the window classes.
inline HMODULE ThisModule()
{
    return reinterpret_cast<HMODULE>(&__ImageBase);
}

} // namespace zelvan
