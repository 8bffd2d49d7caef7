#pragma once

#include "platform/com/ComPtr.h"

namespace zelvan
{

// Hands a value to the caller of a COM method.
template <class Value>
HRESULT Answer(Value* out, const std::type_identity_t<Value>& value) noexcept
{
    if (!out)
        return E_POINTER;
    *out = value;
    return S_OK;
}

// Hands the caller a reference of its own.
template <class Interface>
HRESULT AnswerReference(Interface** out, std::type_identity_t<ComPtr<Interface>> reference) noexcept
{
    if (!out)
        return E_POINTER;
    *out = reference.Detach();
    return S_OK;
}

// Fails with the reason, and clears the out parameter as COM demands.
template <class Value>
HRESULT Refuse(Value* out, HRESULT reason) noexcept
{
    if (out)
        *out = {};
    return reason;
}

} // namespace zelvan
