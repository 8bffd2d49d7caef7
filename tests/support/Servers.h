// The COM servers that are built beside the test programs, and their registration in the tests' Wine prefix. The
// registry outlasts a program and is shared by all, so each test says what it needs; saying it again costs nothing.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

namespace zelvan::test
{

inline constexpr std::wstring_view ExtractServer = L"ZelvanLogExtract";
inline constexpr std::wstring_view OnlineServer = L"ZelvanOnline";
inline constexpr std::wstring_view DPV0ConfigServer = L"ZelvanDPV0Config";
inline constexpr std::wstring_view LedServer = L"StandInLed";

std::wstring ServerPath(std::wstring_view server);

// A failure is a ComError.
void RegisterServer(std::wstring_view server);
// Has the DLL register itself even where the registry already names it, so that the registry holds what this build
// writes and not what an earlier one left in the prefix. For programs that run alone.
void RegisterServerAnew(std::wstring_view server);
void UnregisterServer(std::wstring_view server);

// Loads the DLL for as long as it takes to call an export without parameters.
HRESULT CallExport(const std::wstring& path, const char* name);

} // namespace zelvan::test
