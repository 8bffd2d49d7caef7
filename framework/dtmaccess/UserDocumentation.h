#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zelvan
{

// The text that a user attaches to a function.
class CUserDocumentation
{
public:
    void Set(int functionId, std::wstring_view text);
    // Before Set, the document has function 0 and no text.
    std::wstring ToXml() const;

private:
    int m_functionId = 0;
    std::optional<std::wstring> m_text;
};

} // namespace zelvan
