#include "platform/activex/PersistentExtent.h"

#include "platform/com/OutParameter.h"

namespace zelvan
{
namespace
{

constexpr const wchar_t* StreamName = L"Contents";
constexpr DWORD FormatVersion = 1;

struct SavedState
{
    DWORD version;
    LONG _cx;
    LONG _cy;
};

} // namespace

void* PersistentExtent::InterfaceFor(REFIID id) noexcept
{
    if (id == IID_IPersistStreamInit || id == IID_IPersist)
        return static_cast<IPersistStreamInit*>(this);
    return id == IID_IPersistStorage ? static_cast<IPersistStorage*>(this) : nullptr;
}

STDMETHODIMP PersistentExtent::GetClassID(CLSID* classId) noexcept
{
    return Answer(classId, m_class.classId);
}

STDMETHODIMP PersistentExtent::Load(IStream* stream) noexcept
{
    if (!stream)
        return E_POINTER;

    return ComBoundary([&] {
        SavedState state{};
        ULONG read = 0;
        if (const HRESULT result = stream->Read(&state, sizeof state, &read); FAILED(result))
            return result;
        if (read != sizeof state || state.version != FormatVersion)
            return E_FAIL;

        m_extent = {state._cx, state._cy};
        m_isDirty = false;
        NotifyViewChanged();
        return S_OK;
    });
}

STDMETHODIMP PersistentExtent::Save(IStream* stream, BOOL clearDirty) noexcept
{
    if (!stream)
        return E_POINTER;

    const CallScope scope;
    const SavedState state{FormatVersion, m_extent.cx, m_extent.cy};
    const HRESULT result = stream->Write(&state, sizeof state, nullptr);
    if (SUCCEEDED(result) && clearDirty)
        m_isDirty = false;
    return result;
}

STDMETHODIMP PersistentExtent::GetSizeMax(ULARGE_INTEGER* size) noexcept
{
    return Answer(size, {.QuadPart = sizeof(SavedState)});
}

STDMETHODIMP PersistentExtent::InitNew() noexcept
{
    m_isDirty = true;
    return S_OK;
}

STDMETHODIMP PersistentExtent::Load(IStorage* storage) noexcept
{
    if (!storage)
        return E_POINTER;

    const CallScope scope;
    ComPtr<IStream> stream;
    const HRESULT result = storage->OpenStream(StreamName, nullptr, STGM_READ | STGM_SHARE_EXCLUSIVE, 0, stream.Put());
    return FAILED(result) ? result : Load(stream.Get());
}

STDMETHODIMP PersistentExtent::Save(IStorage* storage, BOOL sameAsLoad) noexcept
{
    if (!storage)
        return E_POINTER;

    const CallScope scope;
    constexpr DWORD mode = STGM_CREATE | STGM_READWRITE | STGM_SHARE_EXCLUSIVE;
    ComPtr<IStream> stream;
    const HRESULT result = storage->CreateStream(StreamName, mode, 0, 0, stream.Put());
    return FAILED(result) ? result : Save(stream.Get(), sameAsLoad);
}

} // namespace zelvan
