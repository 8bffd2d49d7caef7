#include "platform/win/FileDialog.h"

#include <cderr.h>
#include <commdlg.h>

namespace zelvan
{
namespace
{

// Every text ends with a null character; the string's own terminator ends the list.
std::wstring FilterOf(std::span<const FileType> types)
{
    std::wstring filter;
    for (const FileType& type : types)
        filter.append(type.description).append(1, L'\0').append(type.pattern).append(1, L'\0');
    return filter;
}

std::wstring CurrentDirectory()
{
    std::wstring directory(GetCurrentDirectoryW(0, nullptr), L'\0');
    directory.resize(GetCurrentDirectoryW(static_cast<DWORD>(directory.size()), directory.data()));
    return directory;
}

} // namespace

std::optional<std::wstring> ChooseFile(const FileDialogArgs& args)
{
    wchar_t path[MAX_PATH] = {};
    if (args.initialName.size() < std::size(path))
        args.initialName.copy(path, args.initialName.size());

    constexpr DWORD CommonFlags = OFN_EXPLORER | OFN_ENABLESIZING | OFN_HIDEREADONLY | OFN_NOCHANGEDIR;
    const std::wstring filter = FilterOf(args.types);
    OPENFILENAMEW dialog{.lStructSize = sizeof dialog,
                         .hwndOwner = args.owner,
                         .lpstrFilter = filter.c_str(),
                         .lpstrFile = path,
                         .nMaxFile = std::size(path),
                         .Flags = args.save ? CommonFlags | OFN_OVERWRITEPROMPT : CommonFlags,
                         .lpstrDefExt = args.defaultExtension};
    const auto run = args.save ? GetSaveFileNameW : GetOpenFileNameW;

    // Not every Windows heeds OFN_NOCHANGEDIR in the open dialog.
    const std::wstring directory = CurrentDirectory();
    bool chosen = run(&dialog);
    if (!chosen && CommDlgExtendedError() == FNERR_INVALIDFILENAME)
    {
        path[0] = L'\0';
        chosen = run(&dialog);
    }
    SetCurrentDirectoryW(directory.c_str());
    return chosen ? std::optional<std::wstring>{path} : std::nullopt;
}

} // namespace zelvan
