#pragma once

#include "platform/CallScope.h"

#include <windows.h>

#include <stdexcept>
#include <type_traits>

namespace zelvan
{

// A failing result, with the interface that answered it where that is known.
class ComError : public std::runtime_error
{
public:
    explicit ComError(HRESULT result, const IID& interfaceId = {})
        : std::runtime_error{"A COM call failed"}, m_result{result}, m_interfaceId{interfaceId}
    {
    }

    HRESULT Result() const { return m_result; }
    const IID& InterfaceId() const { return m_interfaceId; }

private:
    HRESULT m_result;
    IID m_interfaceId;
};

inline HRESULT ThrowIfFailed(HRESULT result, const IID& interfaceId = {})
{
    if (FAILED(result))
        throw ComError{result, interfaceId};
    return result;
}

// For the body of a COM method: opens a CallScope and turns every exception into E_FAIL. The body answers an HRESULT,
// or nothing for S_OK. It is the whole method: a release inside ends the object as the scope ends, and whatever came
// after would touch freed memory.
template <class Body>
HRESULT ComBoundary(Body&& body) noexcept
{
    HRESULT result = S_OK;
    const bool completed = CallbackBoundary([&] {
        if constexpr (std::is_void_v<decltype(body())>)
            body();
        else
            result = body();
    });
    return completed ? result : E_FAIL;
}

} // namespace zelvan
