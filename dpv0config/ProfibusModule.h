#pragma once

#include <map>
#include <string>
#include <vector>

namespace zelvan::dpv0config
{

// What the DTM is told for a slot without a selection.
inline constexpr long NoModule = -1;

// An entry of the device's module list.
class CProfibusModule
{
public:
    CProfibusModule(std::wstring name, long id) : m_name{std::move(name)}, m_id{id} {}

    long GetId() const { return m_id; }
    const std::wstring& GetName() const { return m_name; }

private:
    std::wstring m_name;
    long m_id;
};

// By module id.
using ModuleMap = std::map<long, CProfibusModule>;

// A slot of the device, as the configuration describes it.
struct CProfibusModuleSlot
{
    long id;
    // In the order in which the user is offered them.
    std::vector<long> allowedModules;
    std::wstring name;
    long selectedModule;
    bool isProtected;
};

} // namespace zelvan::dpv0config
