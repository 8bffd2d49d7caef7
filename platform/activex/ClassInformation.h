#pragma once

#include "platform/activex/ActiveXState.h"

namespace zelvan
{

// The part of an ActiveXControl that describes its class: it has neither events nor property pages.
class ClassInformation : public IProvideClassInfo2,
                         public ISpecifyPropertyPages,
                         public ISupportErrorInfo,
                         protected virtual ActiveXState
{
public:
    void* InterfaceFor(REFIID id) noexcept;

    STDMETHODIMP GetClassInfo(ITypeInfo** info) noexcept override;
    STDMETHODIMP GetGUID(DWORD kind, GUID* id) noexcept override;
    STDMETHODIMP GetPages(CAUUID* pages) noexcept override;
    STDMETHODIMP InterfaceSupportsErrorInfo(REFIID id) noexcept override;
};

} // namespace zelvan
