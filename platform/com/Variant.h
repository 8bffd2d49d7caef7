#pragma once

#include <ole2.h>

#include <string>
#include <string_view>

namespace zelvan
{

// An owned VARIANT.
class Variant
{
public:
    Variant() = default;
    explicit Variant(std::wstring_view text);
    explicit Variant(long number);          // VT_I4
    explicit Variant(unsigned long number); // VT_UI4
    explicit Variant(int number);           // VT_INT
    // Copies the value also where the original only refers to it, so the copy may outlive the caller's data.
    explicit Variant(const VARIANT& value);
    Variant(const Variant& other) : Variant{other.m_value} {}
    Variant(Variant&& other) noexcept : m_value{other.Detach()} {}
    Variant& operator=(Variant other) noexcept;
    ~Variant();

    const VARIANT& Get() const { return m_value; }
    VARTYPE Type() const { return m_value.vt; }

    // Hands the value over to the caller.
    VARIANT Detach();
    // For an out parameter.
    VARIANT* Put();

    // Conversions do not depend on the user's locale. A value that does not convert is a ComError.
    std::wstring ToText() const;
    long ToLong() const;

private:
    Variant ChangedTo(VARTYPE type) const;

    VARIANT m_value{};
};

} // namespace zelvan
