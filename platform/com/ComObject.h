#pragma once

#include "platform/com/ComPtr.h"
#include "platform/com/ModuleLock.h"

#include <atomic>
#include <memory>

namespace zelvan
{

// IUnknown for an object with the listed interfaces. The object outlives its last reference for as long as code of
// this module is on the stack (see CallScope), so a client may release it from inside any call that it makes.
//
// The list may also hold parts: classes that implement interfaces except for IUnknown, and name them through a
// function `void* InterfaceFor(REFIID)`.
template <class First, class... Others>
class ComObject : private ModuleLock, public First, public Others...
{
public:
    virtual ~ComObject() = default;

    IUnknown* Unknown() { return static_cast<First*>(this); }

    STDMETHODIMP QueryInterface(REFIID id, void** object) noexcept override
    {
        if (!object)
            return E_POINTER;
        *object = id == IID_IUnknown ? Unknown() : FindInterface(id);
        if (!*object)
            return E_NOINTERFACE;
        AddRef();
        return S_OK;
    }

    STDMETHODIMP_(ULONG) AddRef() noexcept override { return ++m_references; }

    STDMETHODIMP_(ULONG) Release() noexcept override
    {
        const ULONG remaining = --m_references;
        if (remaining == 0)
        {
            // Keeps references that are taken and released on the way out from ending the object a second time.
            m_references = 1;
            IgnoreFailure([this] { DestroyLater(std::shared_ptr<ComObject>{this, Finish}); });
        }
        return remaining;
    }

protected:
    // Knows the listed interfaces. Override it to answer for their bases too.
    virtual void* FindInterface(REFIID id) noexcept
    {
        void* found = nullptr;
        (void)((found = As<First>(id)) || ... || (found = As<Others>(id)));
        return found;
    }

    // Runs before the destructor, while the object is still whole.
    virtual void FinalRelease() {}

private:
    template <class Interface>
    void* As(REFIID id)
    {
        if constexpr (requires(Interface & part) { part.InterfaceFor(id); })
            return Interface::InterfaceFor(id);
        else
            return id == __uuidof(Interface) ? static_cast<Interface*>(this) : nullptr;
    }

    static void Finish(ComObject* object) noexcept
    {
        IgnoreFailure([&] { object->FinalRelease(); });
        delete object;
    }

    std::atomic<ULONG> m_references = 0;
};

template <class Object, class... Arguments>
ComPtr<Object> MakeComObject(Arguments&&... arguments)
{
    return ComPtr<Object>{new Object(std::forward<Arguments>(arguments)...)};
}

} // namespace zelvan
