#pragma once

#include <windows.h>

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace zelvan
{

struct FileType
{
    std::wstring_view description;
    std::wstring_view pattern;
};

struct FileDialogArgs
{
    HWND owner = nullptr;
    // A save dialog asks before it answers a file that exists.
    bool save = false;
    std::span<const FileType> types;
    const wchar_t* defaultExtension = nullptr;
    // Left out when it is no valid file name.
    std::wstring_view initialName;
};

// Runs the system's modal file dialog, during which anything may happen to the owner. Nothing when the user cancels.
// The current directory, which belongs to the host, is the same afterwards.
std::optional<std::wstring> ChooseFile(const FileDialogArgs& args);

} // namespace zelvan
