// The type libraries in this module's resources. Every failure is a ComError.
#pragma once

#include "platform/com/ComPtr.h"

namespace zelvan
{

// The values are the ids of the TYPELIB resources.
enum class TypeLibrary
{
    Registered = 1,
    // Describes interfaces that belong to somebody else. Registering a library takes over the registry entries of its
    // interfaces and unregistering removes them, so this one is only ever loaded.
    Unregistered = 2,
};

ComPtr<ITypeInfo> LoadTypeInfo(TypeLibrary library, const GUID& id);

void RegisterTypeLibrary();
// Succeeds also when the library is not registered.
void UnregisterTypeLibrary();

} // namespace zelvan
