// The FDT function-call XML, with which the frame tells a control what it is opened for.
#pragma once

#include <string>
#include <string_view>

namespace zelvan
{

// Whether the text names the schema of function calls. It is not parsed.
bool IsFunctionCall(std::wstring_view xml);

// The function id as it is written there; empty when the text does not load or holds none.
std::wstring ReadFunctionId(std::wstring_view xml);

} // namespace zelvan
