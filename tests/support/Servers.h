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
void UnregisterServer(std::wstring_view server);

// Loads the DLL for as long as it takes to call an export without parameters.
HRESULT CallExport(const std::wstring& path, const char* name);

} // namespace zelvan::test
