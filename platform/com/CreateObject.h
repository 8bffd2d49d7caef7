#pragma once

#include "platform/com/ComPtr.h"

#include <string>
#include <string_view>

namespace zelvan
{

// A new object of a registered in-process class; a ComError when there is none.
inline ComPtr<IUnknown> CreateObject(std::wstring_view progId)
{
    CLSID classId{};
    ThrowIfFailed(CLSIDFromProgID(std::wstring{progId}.c_str(), &classId));
    ComPtr<IUnknown> object;
    ThrowIfFailed(CoCreateInstance(classId, nullptr, CLSCTX_INPROC_SERVER, IID_IUnknown, object.PutVoid()));
    return object;
}

} // namespace zelvan
