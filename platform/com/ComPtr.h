#pragma once

#include "platform/com/ComError.h"

#include <ole2.h>

#include <concepts>
#include <utility>

namespace zelvan
{

// A counted reference to a COM interface.
template <class Interface>
class ComPtr
{
public:
    ComPtr() = default;
    ComPtr(std::nullptr_t) {}
    ComPtr(Interface* pointer) : m_pointer{pointer}
    {
        if (m_pointer)
            m_pointer->AddRef();
    }
    ComPtr(const ComPtr& other) : ComPtr{other.m_pointer} {}
    ComPtr(ComPtr&& other) noexcept : m_pointer{other.Detach()} {}
    template <std::derived_from<Interface> Derived>
    ComPtr(const ComPtr<Derived>& other) : ComPtr{other.Get()}
    {
    }
    ~ComPtr() { Reset(); }

    ComPtr& operator=(ComPtr other) noexcept
    {
        std::swap(m_pointer, other.m_pointer);
        return *this;
    }

    explicit operator bool() const { return m_pointer != nullptr; }
    Interface* Get() const { return m_pointer; }

    // A call through a null pointer is a ComError, not a crash.
    Interface* operator->() const
    {
        if (!m_pointer)
            throw ComError{E_POINTER};
        return m_pointer;
    }

    void Reset()
    {
        if (Interface* pointer = Detach())
            pointer->Release();
    }

    // Hands the reference over to the caller.
    Interface* Detach() { return std::exchange(m_pointer, nullptr); }

    // For an out parameter.
    Interface** Put()
    {
        Reset();
        return &m_pointer;
    }
    void** PutVoid() { return reinterpret_cast<void**>(Put()); }

    // Null when this is null or the object lacks the interface; any other failure is a ComError.
    template <class Other>
    ComPtr<Other> TryQuery(const IID& id = __uuidof(Other)) const
    {
        ComPtr<Other> other;
        if (m_pointer)
        {
            const HRESULT result = m_pointer->QueryInterface(id, other.PutVoid());
            if (result != E_NOINTERFACE)
                ThrowIfFailed(result, id);
        }
        return other;
    }

    template <class Other>
    ComPtr<Other> Query(const IID& id = __uuidof(Other)) const
    {
        ComPtr<Other> other = TryQuery<Other>(id);
        if (!other)
            throw ComError{m_pointer ? E_NOINTERFACE : E_POINTER, id};
        return other;
    }

private:
    Interface* m_pointer = nullptr;
};

} // namespace zelvan
