#pragma once

#include <ole2.h>

#include <new>
#include <string>
#include <string_view>
#include <utility>

namespace zelvan
{

// The characters of a BSTR that somebody else owns. A null BSTR is the empty text.
inline std::wstring_view BstrView(BSTR text)
{
    return text ? std::wstring_view{text, SysStringLen(text)} : std::wstring_view{L""};
}

// An owned BSTR, for the length of a COM call.
class Bstr
{
public:
    Bstr() = default;
    explicit Bstr(std::wstring_view text) : m_text{SysAllocStringLen(text.data(), static_cast<UINT>(text.size()))}
    {
        if (!m_text)
            throw std::bad_alloc{};
    }
    Bstr(const Bstr&) = delete;
    Bstr& operator=(const Bstr&) = delete;
    ~Bstr() { SysFreeString(m_text); }

    BSTR Get() const { return m_text; }
    std::wstring Text() const { return std::wstring{BstrView(m_text)}; }

    // Hands the string over to the caller.
    BSTR Detach() { return std::exchange(m_text, nullptr); }

    // For an out parameter.
    BSTR* Put()
    {
        SysFreeString(Detach());
        return &m_text;
    }

private:
    BSTR m_text = nullptr;
};

} // namespace zelvan
