#pragma once

#include "platform/com/CreateObject.h"
#include "platform/win/Handle.h"
#include "tests/support/Desktop.h"
#include "tests/support/FramedControl.h"

#include <gmock/gmock.h>

namespace zelvan::test
{

struct Server
{
    std::wstring name;
    std::wstring classHelp;
    SIZE dialogUnits;
};

void PrintTo(const Server& server, std::ostream* out);

// Its tests run for each of the three servers, which is registered.
class ServerTest : public testing::TestWithParam<Server>
{
protected:
    ServerTest() { RegisterServer(name); }

    ComPtr<IUnknown> Create() const { return CreateObject(progId); }
    // The description of the control's class, and that of its default interface.
    ComPtr<ITypeInfo> ClassInfo() const;
    ComPtr<ITypeInfo> InterfaceInfo() const;

    // What DllCanUnloadNow answers; true also when the DLL is not loaded.
    bool CanUnload() const;

    const std::wstring name = GetParam().name;
    const std::wstring progId = name + L".UICtrl";
    const std::wstring path = ServerPath(name);
};

GUID GuidOf(const ComPtr<ITypeInfo>& info);

// Calls a method as a late-bound client does, with the arguments in their order. A failure is a ComError.
Variant CallByName(IDispatch* object, std::wstring member, std::vector<VARIANT> arguments = {});

template <class Function>
Function* Export(HMODULE module, const char* name)
{
    return reinterpret_cast<Function*>(reinterpret_cast<void*>(GetProcAddress(module, name)));
}

} // namespace zelvan::test
