#pragma once

#include "platform/com/ComError.h"

#include <gmock/gmock.h>

#include <stdexcept>
#include <string>

namespace zelvan::test
{

// The kind and the message of what the action throws, or "no failure".
template <class Action>
std::string FailureOf(Action action)
{
    try
    {
        action();
        return "no failure";
    }
    catch (const std::invalid_argument& failure)
    {
        return std::string{"invalid argument: "} + failure.what();
    }
    catch (const std::runtime_error& failure)
    {
        return std::string{"runtime error: "} + failure.what();
    }
}

inline auto ThrowsComError(HRESULT result)
{
    return testing::Throws<ComError>(testing::Property(&ComError::Result, result));
}

} // namespace zelvan::test
