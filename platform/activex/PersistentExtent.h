#pragma once

#include "platform/activex/ActiveXState.h"

namespace zelvan
{

// The part of an ActiveXControl that saves and loads its extent, in a stream or in a storage.
class PersistentExtent : public IPersistStreamInit, public IPersistStorage, protected virtual ActiveXState
{
public:
    void* InterfaceFor(REFIID id) noexcept;

    // Both interfaces
    STDMETHODIMP GetClassID(CLSID* classId) noexcept override;
    STDMETHODIMP IsDirty() noexcept override { return m_isDirty ? S_OK : S_FALSE; }

    // IPersistStreamInit
    STDMETHODIMP Load(IStream* stream) noexcept override;
    STDMETHODIMP Save(IStream* stream, BOOL clearDirty) noexcept override;
    STDMETHODIMP GetSizeMax(ULARGE_INTEGER* size) noexcept override;
    STDMETHODIMP InitNew() noexcept override;

    // IPersistStorage. The storage is not kept beyond the call.
    STDMETHODIMP InitNew(IStorage*) noexcept override { return InitNew(); }
    STDMETHODIMP Load(IStorage* storage) noexcept override;
    STDMETHODIMP Save(IStorage* storage, BOOL sameAsLoad) noexcept override;
    STDMETHODIMP SaveCompleted(IStorage*) noexcept override { return S_OK; }
    STDMETHODIMP HandsOffStorage() noexcept override { return S_OK; }
};

} // namespace zelvan
