#include "platform/com/Variant.h"

#include "platform/com/Bstr.h"
#include "platform/com/ComError.h"

namespace zelvan
{

Variant::Variant(std::wstring_view text)
{
    m_value.bstrVal = Bstr{text}.Detach();
    m_value.vt = VT_BSTR;
}

Variant::Variant(long number)
{
    m_value.lVal = number;
    m_value.vt = VT_I4;
}

Variant::Variant(unsigned long number)
{
    m_value.ulVal = number;
    m_value.vt = VT_UI4;
}

Variant::Variant(int number)
{
    m_value.intVal = number;
    m_value.vt = VT_INT;
}

Variant::Variant(const VARIANT& value)
{
    ThrowIfFailed(VariantCopyInd(&m_value, const_cast<VARIANT*>(&value)));
}

Variant& Variant::operator=(Variant other) noexcept
{
    std::swap(m_value, other.m_value);
    return *this;
}

Variant::~Variant()
{
    VariantClear(&m_value);
}

VARIANT Variant::Detach()
{
    return std::exchange(m_value, {});
}

VARIANT* Variant::Put()
{
    VariantClear(&m_value);
    return &m_value;
}

std::wstring Variant::ToText() const
{
    if (Type() == VT_BSTR)
        return std::wstring{BstrView(m_value.bstrVal)};
    return ChangedTo(VT_BSTR).ToText();
}

long Variant::ToLong() const
{
    return ChangedTo(VT_I4).m_value.lVal;
}

Variant Variant::ChangedTo(VARTYPE type) const
{
    Variant changed;
    ThrowIfFailed(VariantChangeTypeEx(changed.Put(), const_cast<VARIANT*>(&m_value), LOCALE_INVARIANT, 0, type));
    return changed;
}

} // namespace zelvan
