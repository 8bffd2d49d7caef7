#include "platform/com/TypeLibrary.h"

#include "platform/com/Bstr.h"
#include "platform/win/ThisModule.h"

namespace zelvan
{
namespace
{

ComPtr<ITypeLib> Load(TypeLibrary library)
{
    std::wstring path = ThisModulePath();
    if (library != TypeLibrary::Registered)
        path += L'\\' + std::to_wstring(static_cast<int>(library));
    ComPtr<ITypeLib> loaded;
    ThrowIfFailed(LoadTypeLibEx(path.c_str(), REGKIND_NONE, loaded.Put()));
    return loaded;
}

} // namespace

ComPtr<ITypeInfo> LoadTypeInfo(TypeLibrary library, const GUID& id)
{
    ComPtr<ITypeInfo> info;
    ThrowIfFailed(Load(library)->GetTypeInfoOfGuid(id, info.Put()));
    return info;
}

void RegisterTypeLibrary()
{
    ThrowIfFailed(RegisterTypeLib(Load(TypeLibrary::Registered).Get(), Bstr{ThisModulePath()}.Get(), nullptr));
}

void UnregisterTypeLibrary()
{
    const ComPtr<ITypeLib> library = Load(TypeLibrary::Registered);
    TLIBATTR* borrowed = nullptr;
    ThrowIfFailed(library->GetLibAttr(&borrowed));
    const TLIBATTR identity = *borrowed;
    library->ReleaseTLibAttr(borrowed);

    // The system finds the entries to remove through the registered file, which may be missing or another copy.
    RegisterTypeLibrary();
    ThrowIfFailed(UnRegisterTypeLib(identity.guid, identity.wMajorVerNum, identity.wMinorVerNum, identity.lcid,
                                    identity.syskind));
}

} // namespace zelvan
