// The file of each server, and what it tells the registry.
#include "platform/com/Bstr.h"
#include "platform/com/RegistryScript.h"
#include "tests/servers/ServerTest.h"

#include <filesystem>
#include <span>

namespace zelvan::test
{
namespace
{

using namespace testing;

const std::wstring Absent = L"(absent)";

std::wstring Read(const std::wstring& key, const wchar_t* value = nullptr)
{
    wchar_t text[1024]{};
    DWORD size = sizeof text;
    return RegGetValueW(HKEY_CLASSES_ROOT, key.c_str(), value, RRF_RT_REG_SZ, nullptr, text, &size) ? Absent : text;
}

UniqueRegistryKey Open(const std::wstring& key)
{
    HKEY opened = nullptr;
    RegOpenKeyExW(HKEY_CLASSES_ROOT, key.c_str(), 0, KEY_READ, &opened);
    return UniqueRegistryKey{opened};
}

// Counts the keys directly below those into which a server registers itself.
DWORD CountKeys()
{
    DWORD total = 0;
    for (const wchar_t* parent : {L"", L"AppID", L"CLSID", L"Interface", L"TypeLib"})
    {
        DWORD count = 0;
        RegQueryInfoKeyW(Open(parent).get(), nullptr, nullptr, nullptr, &count, nullptr, nullptr, nullptr, nullptr,
                         nullptr, nullptr, nullptr);
        total += count;
    }
    return total;
}

std::wstring Text(const GUID& id)
{
    wchar_t text[39];
    StringFromGUID2(id, text, std::size(text));
    return text;
}

std::pair<std::wstring, std::wstring> NameAndHelp(const auto& described)
{
    Bstr name, help;
    ThrowIfFailed(described->GetDocumentation(MEMBERID_NIL, name.Put(), help.Put(), nullptr, nullptr));
    return {name.Text(), help.Text()};
}

// A loaded DLL's tables.
struct Image
{
    template <class Data>
    const Data* At(DWORD offset) const
    {
        return reinterpret_cast<const Data*>(reinterpret_cast<const char*>(module) + offset);
    }
    const IMAGE_NT_HEADERS* Headers() const { return At<IMAGE_NT_HEADERS>(At<IMAGE_DOS_HEADER>(0)->e_lfanew); }
    DWORD Directory(int index) const { return Headers()->OptionalHeader.DataDirectory[index].VirtualAddress; }

    std::vector<std::string> Exports() const
    {
        const auto* table = At<IMAGE_EXPORT_DIRECTORY>(Directory(IMAGE_DIRECTORY_ENTRY_EXPORT));
        std::vector<std::string> names;
        for (DWORD index = 0; index < table->NumberOfNames; ++index)
            names.push_back(At<char>(At<DWORD>(table->AddressOfNames)[index]));
        return names;
    }

    std::vector<std::string> Imports() const
    {
        std::vector<std::string> names;
        for (auto* entry = At<IMAGE_IMPORT_DESCRIPTOR>(Directory(IMAGE_DIRECTORY_ENTRY_IMPORT)); entry->Name; ++entry)
            CharLowerA(names.emplace_back(At<char>(entry->Name)).data());
        return names;
    }

    // Without the sections of debug information, whose long names are kept elsewhere.
    DWORD StrippedSize() const
    {
        DWORD size = Headers()->OptionalHeader.SizeOfHeaders;
        for (const auto& section : std::span{IMAGE_FIRST_SECTION(Headers()), Headers()->FileHeader.NumberOfSections})
        {
            if (section.Name[0] != '/' || !(section.Characteristics & IMAGE_SCN_MEM_DISCARDABLE))
                size += section.SizeOfRawData;
        }
        return size;
    }

    HMODULE module;
};

TEST_P(ServerTest, FileHasFourExportsAndNeedsOnlyWindows)
{
    const UniqueLibrary library{LoadLibraryW(path.c_str())};
    const Image image{library.get()};
    EXPECT_THAT(image.Exports(),
                ElementsAre("DllCanUnloadNow", "DllGetClassObject", "DllRegisterServer", "DllUnregisterServer"));
    EXPECT_THAT(image.Imports(), AllOf(Contains("kernel32.dll"),
                                       IsSubsetOf({"advapi32.dll", "comctl32.dll", "comdlg32.dll", "gdi32.dll",
                                                   "kernel32.dll", "msimg32.dll", "msvcrt.dll", "ole32.dll",
                                                   "oleaut32.dll", "rpcrt4.dll", "shell32.dll", "user32.dll"})));
    EXPECT_LT(image.StrippedSize(), 2'000'000u);

    wchar_t projectName[64]{};
    LoadStringW(library.get(), 100, projectName, std::size(projectName));
    EXPECT_EQ(projectName, name);
    EXPECT_EQ(BitmapSize(UniqueBitmap{LoadBitmapW(library.get(), MAKEINTRESOURCEW(102))}.get()), (SIZE{16, 16}));
    EXPECT_GT(GetFileVersionInfoSizeW(path.c_str(), nullptr), 0u);
}

TEST_P(ServerTest, RegistersClassTypeLibraryAndProxy)
{
    const std::wstring classId = Text(GuidOf(ClassInfo()));
    const std::wstring interfaceId = Text(GuidOf(InterfaceInfo()));
    const std::wstring classKey = L"CLSID\\" + classId;
    // The prefix outlasts the build, so the keys are read after this build's DLL wrote them, over what another left.
    constexpr wchar_t stale[] = L"Free";
    RegSetKeyValueW(HKEY_CLASSES_ROOT, (classKey + L"\\InprocServer32").c_str(), L"ThreadingModel", REG_SZ, stale,
                    sizeof stale);
    RegisterServerAnew(name);
    const std::wstring appId = Read(classKey, L"AppID");
    const std::wstring description = progId + L" Class";

    const std::pair<std::wstring, std::wstring> defaultValues[] = {
        {L"AppID\\" + appId, name},
        {progId, description},
        {progId + L"\\CLSID", classId},
        {progId + L"\\CurVer", progId + L".1"},
        {progId + L".1", description},
        {progId + L".1\\CLSID", classId},
        {classKey, description},
        {classKey + L"\\ProgID", progId + L".1"},
        {classKey + L"\\VersionIndependentProgID", progId},
        {classKey + L"\\InprocServer32", path},
        {classKey + L"\\ToolboxBitmap32", path + L", 102"},
        {classKey + L"\\MiscStatus", L"0"},
        {classKey + L"\\MiscStatus\\1", L"131473"},
        {classKey + L"\\Version", L"1.0"},
        {L"Interface\\" + interfaceId + L"\\ProxyStubClsid32", interfaceId},
        {L"CLSID\\" + interfaceId + L"\\InprocServer32", path},
    };
    for (const auto& [key, value] : defaultValues)
        EXPECT_EQ(Read(key), value) << PrintToString(key);
    EXPECT_EQ(Read(L"AppID\\" + name + L".DLL", L"AppID"), appId);
    EXPECT_EQ(Read(classKey + L"\\InprocServer32", L"ThreadingModel"), L"Apartment");
    EXPECT_TRUE(Open(classKey + L"\\Control") && Open(classKey + L"\\Programmable"));

    GUID libraryId{};
    ASSERT_HRESULT_SUCCEEDED(IIDFromString(Read(classKey + L"\\TypeLib").c_str(), &libraryId));
    ComPtr<ITypeLib> library;
    ASSERT_HRESULT_SUCCEEDED(LoadRegTypeLib(libraryId, 1, 0, LOCALE_NEUTRAL, library.Put()));
    EXPECT_THAT(NameAndHelp(library), Pair(name + L"Lib", name + L" 1.0 Type Library"));
    EXPECT_THAT(NameAndHelp(ClassInfo()), Pair(L"UICtrl", GetParam().classHelp));
    EXPECT_THAT(NameAndHelp(InterfaceInfo()), Pair(L"IUICtrl", L"IUICtrl Interface"));
}

TEST_P(ServerTest, UnregisteringRemovesAllOfItsOwnAndNothingElse)
{
    const RegistryScript fdtInstallation{L"HKCR { NoRemove Interface { ForceRemove %IID% { TypeLib = s FDT } } }",
                                         {{L"IID", Text(__uuidof(IDtmActiveXControl))}}};
    fdtInstallation.Register();
    UnregisterServer(name);
    const DWORD before = CountKeys();

    RegisterServer(name);
    // Two ProgIDs, two AppID keys, the class, the proxy's class, IUICtrl and the type library; none shared.
    EXPECT_EQ(CountKeys(), before + 8);

    UnregisterServer(name);
    EXPECT_EQ(CountKeys(), before);
    EXPECT_EQ(CallExport(path, "DllUnregisterServer"), S_OK) << "a second time";
    EXPECT_EQ(Read(L"Interface\\" + Text(__uuidof(IDtmActiveXControl)) + L"\\TypeLib"), L"FDT");
    fdtInstallation.Unregister();
}

TEST(Registration, TakesAnyCharactersInThePath)
{
    const auto folder = std::filesystem::temp_directory_path() / L"it's 100% {of} %APPID% \u00E4\u4E2D";
    const std::wstring copy = (folder / L"Copy.dll").wstring();
    CreateDirectoryW(folder.c_str(), nullptr);
    ASSERT_TRUE(CopyFileW(ServerPath(OnlineServer).c_str(), copy.c_str(), FALSE));
    UnregisterServer(OnlineServer);

    EXPECT_EQ(CallExport(copy, "DllRegisterServer"), S_OK);
    EXPECT_EQ(Read(L"CLSID\\" + Read(L"ZelvanOnline.UICtrl\\CLSID") + L"\\InprocServer32"), copy);
    EXPECT_EQ(CallExport(copy, "DllUnregisterServer"), S_OK);

    EXPECT_TRUE(DeleteFileW(copy.c_str()) && RemoveDirectoryW(folder.c_str()));
}

TEST(RegistryScripts, KeepTheSubkeysOfOthersUnlessForced)
{
    const RegistryScript ours{L"HKCR { Zelvan.Test = s 'a b' { Own ForceRemove Forced } }", {}};
    const RegistryScript theirs{L"HKCR { Zelvan.Test { Theirs Forced { Stale } } }", {}};
    theirs.Register();
    ours.Register();
    EXPECT_EQ(Read(L"Zelvan.Test"), L"a b");
    EXPECT_FALSE(Open(L"Zelvan.Test\\Forced\\Stale"));

    ours.Unregister();
    EXPECT_TRUE(Open(L"Zelvan.Test\\Theirs"));
    EXPECT_FALSE(Open(L"Zelvan.Test\\Own") || Open(L"Zelvan.Test\\Forced"));
    theirs.Unregister();
    EXPECT_FALSE(Open(L"Zelvan.Test"));
}

TEST(RegistryScripts, MalformedOnesAreRefusedWhole)
{
    for (const wchar_t* script : {L"", L"HKLM { A }", L"HKCR { A", L"HKCR { A } B", L"HKCR { A = d 1 }",
                                  L"HKCR { A = s 'open }", L"HKCR { %UNKNOWN% }", L"HKCR { ForceRemove %EMPTY% }"})
        EXPECT_THROW((RegistryScript{script, {{L"EMPTY", L""}}}), ComError) << PrintToString(script);
}

} // namespace
} // namespace zelvan::test
