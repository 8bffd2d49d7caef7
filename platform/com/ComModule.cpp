#include "platform/com/ComModule.h"

#include "platform/com/ComObject.h"
#include "platform/com/OutParameter.h"
#include "platform/com/RegistryScript.h"
#include "platform/com/ServerResources.h"
#include "platform/com/TypeLibrary.h"
#include "platform/win/ThisModule.h"

#include <ranges>

namespace zelvan
{
namespace
{

constinit std::atomic<int> g_serverLocks = 0;

class ClassFactory : public ComObject<IClassFactory>
{
public:
    explicit ClassFactory(ComPtr<IUnknown> (*createObject)()) : m_createObject{createObject} {}

    STDMETHODIMP CreateInstance(IUnknown* outer, REFIID id, void** object) noexcept override
    {
        if (FAILED(Answer(object, nullptr)))
            return E_POINTER;
        if (outer)
            return CLASS_E_NOAGGREGATION;
        return ComBoundary([&] { return m_createObject()->QueryInterface(id, object); });
    }

    STDMETHODIMP LockServer(BOOL lock) noexcept override
    {
        g_serverLocks += lock ? 1 : -1;
        return S_OK;
    }

private:
    ComPtr<IUnknown> (*m_createObject)();
};

std::vector<RegistryScript> LoadScripts(const ComModule::Description& server)
{
    const RegistryScript::Replacements replacements{{L"MODULE", ThisModulePath()},
                                                    {L"APPID", std::wstring{server.appId}},
                                                    {L"OLEMISC", std::to_wstring(server.miscStatus)}};
    std::vector<RegistryScript> scripts;
    if (!server.appId.empty())
        scripts.push_back(RegistryScript::FromResource(IDR_APPID_SCRIPT, replacements));
    scripts.push_back(RegistryScript::FromResource(IDR_CLASS_SCRIPT, replacements));
    return scripts;
}

// Runs the change under the system's locale. An installer gets to see why it failed, such as access being denied.
template <class Change>
HRESULT ChangeRegistration(Change change) noexcept
{
    const LCID previous = GetThreadLocale();
    SetThreadLocale(LOCALE_SYSTEM_DEFAULT);
    const HRESULT result = ComBoundary([&] {
        try
        {
            change();
            return S_OK;
        }
        catch (const ComError& error)
        {
            return error.Result();
        }
    });
    SetThreadLocale(previous);
    return result;
}

} // namespace

bool ComModule::OnLoaderEvent(HINSTANCE module, DWORD reason, void* reserved) const noexcept
{
    return !m_description.proxyStub || m_description.proxyStub->main(module, reason, reserved);
}

HRESULT ComModule::CanUnloadNow() const noexcept
{
    if (m_description.proxyStub && m_description.proxyStub->canUnloadNow() != S_OK)
        return S_FALSE;
    return ModuleLock::IsHeld() || g_serverLocks > 0 ? S_FALSE : S_OK;
}

HRESULT ComModule::GetClassObject(REFCLSID classId, REFIID id, void** object) const noexcept
{
    if (!object)
        return E_POINTER;
    if (m_description.proxyStub && m_description.proxyStub->getClassObject(classId, id, object) == S_OK)
        return S_OK;

    *object = nullptr;
    if (classId != m_description.classId)
        return CLASS_E_CLASSNOTAVAILABLE;
    return ComBoundary(
        [&] { return MakeComObject<ClassFactory>(m_description.createObject)->QueryInterface(id, object); });
}

HRESULT ComModule::RegisterServer() const noexcept
{
    const HRESULT result = ChangeRegistration([&] {
        for (const RegistryScript& script : LoadScripts(m_description))
            script.Register();
        RegisterTypeLibrary();
    });
    return SUCCEEDED(result) && m_description.proxyStub ? m_description.proxyStub->registerServer() : result;
}

HRESULT ComModule::UnregisterServer() const noexcept
{
    HRESULT result = ChangeRegistration([&] {
        const std::vector<RegistryScript> scripts = LoadScripts(m_description);
        for (const RegistryScript& script : std::views::reverse(scripts))
            script.Unregister();
        UnregisterTypeLibrary();
    });
    if (FAILED(result) || !m_description.proxyStub)
        return result;

    // The type library took some of the proxy's entries with it, and removing the proxy fails over missing ones.
    result = m_description.proxyStub->registerServer();
    return FAILED(result) ? result : m_description.proxyStub->unregisterServer();
}

} // namespace zelvan
