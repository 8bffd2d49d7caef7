#pragma once

#include "framework/core/dtm/Dtm.h"
#include "framework/dtmaccess/IDirectParameterAccess.h"

#include <map>
#include <memory>

namespace zelvan
{

// Keeps one descriptor for each parameter and reloads it in place, so a pointer to it stays valid and up to date. That
// a parameter has no descriptor is remembered too; a failure is not.
class CParameterDescriptionFactory final : public IDirectParameterAccess
{
public:
    explicit CParameterDescriptionFactory(DtmUIRequests requests) : m_requests{std::move(requests)} {}

    IParameterDescription* GetParameterDescription(long uiId, long parameterId) override;

    // A descriptor of the caller's own, or null.
    std::unique_ptr<IParameterDescription> CreateDescriptor(long uiId, long parameterId) const;
    // Ends every descriptor that GetParameterDescription has handed out.
    void DeleteAll() { m_descriptors.clear(); }

private:
    DtmUIRequests m_requests;
    std::map<long, std::unique_ptr<IParameterDescription>> m_descriptors;
};

} // namespace zelvan
