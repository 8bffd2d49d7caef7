#pragma once

#include "platform/com/ComPtr.h"
#include "platform/com/ProxyStub.h"

#include <optional>
#include <string_view>

namespace zelvan
{

// An in-process server with one class: what is behind its exports. It registers itself from the scripts and the type
// library in its resources (see ServerResources.h).
class ComModule
{
public:
    struct Description
    {
        CLSID classId;
        ComPtr<IUnknown> (*createObject)();
        // These two replace APPID and OLEMISC in the scripts. A server without an AppID needs no script for it.
        std::wstring_view appId;
        DWORD miscStatus = 0;
        std::optional<ProxyStub> proxyStub;
    };

    constexpr explicit ComModule(const Description& description) : m_description{description} {}

    bool OnLoaderEvent(HINSTANCE module, DWORD reason, void* reserved) const noexcept;
    HRESULT CanUnloadNow() const noexcept;
    HRESULT GetClassObject(REFCLSID classId, REFIID id, void** object) const noexcept;
    HRESULT RegisterServer() const noexcept;
    HRESULT UnregisterServer() const noexcept;

private:
    Description m_description;
};

// Each server defines this; the exports call it.
const ComModule& ThisComModule();

} // namespace zelvan
