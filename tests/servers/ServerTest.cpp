#include "tests/servers/ServerTest.h"

namespace zelvan::test
{

INSTANTIATE_TEST_SUITE_P(Servers, ServerTest,
                         testing::Values(Server{L"ZelvanLogExtract", L"ZelvanLogExtract.UICtrl Class", {443, 320}},
                                         Server{L"ZelvanOnline", L"ZelvanOnline.UICtrl Class", {443, 320}},
                                         Server{L"ZelvanDPV0Config", L"UICtrl Class", {361, 224}}),
                         testing::PrintToStringParamName());

void PrintTo(const Server& server, std::ostream* out)
{
    *out << std::string(server.name.begin(), server.name.end());
}

ComPtr<ITypeInfo> ServerTest::ClassInfo() const
{
    ComPtr<ITypeInfo> info;
    ThrowIfFailed(Create().Query<IProvideClassInfo>()->GetClassInfo(info.Put()));
    return info;
}

ComPtr<ITypeInfo> ServerTest::InterfaceInfo() const
{
    const ComPtr<ITypeInfo> classInfo = ClassInfo();
    HREFTYPE reference = 0;
    ThrowIfFailed(classInfo->GetRefTypeOfImplType(0, &reference));
    ComPtr<ITypeInfo> info;
    ThrowIfFailed(classInfo->GetRefTypeInfo(reference, info.Put()));
    return info;
}

bool ServerTest::CanUnload() const
{
    const HMODULE module = GetModuleHandleW(path.c_str());
    return !module || Export<decltype(DllCanUnloadNow)>(module, "DllCanUnloadNow")() == S_OK;
}

GUID GuidOf(const ComPtr<ITypeInfo>& info)
{
    TYPEATTR* attributes = nullptr;
    ThrowIfFailed(info->GetTypeAttr(&attributes));
    const GUID id = attributes->guid;
    info->ReleaseTypeAttr(attributes);
    return id;
}

Variant CallByName(IDispatch* object, std::wstring member, std::vector<VARIANT> arguments)
{
    wchar_t* names = member.data();
    DISPID id = 0;
    ThrowIfFailed(object->GetIDsOfNames(IID_NULL, &names, 1, LOCALE_USER_DEFAULT, &id));
    std::ranges::reverse(arguments);
    DISPPARAMS parameters{.rgvarg = arguments.data(), .cArgs = static_cast<UINT>(arguments.size())};
    Variant result;
    ThrowIfFailed(object->Invoke(id, IID_NULL, 0, DISPATCH_METHOD, &parameters, result.Put(), nullptr, nullptr));
    return result;
}

} // namespace zelvan::test
