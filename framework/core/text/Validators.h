// The numeric range validators. The text resource is lent; without one a rejected value has no error text.
//
// The constructors take the bounds and the step as text, where the empty text means none, and throw what CConversions
// throws for a text that they cannot read.
#pragma once

#include "framework/core/text/IValidator.h"

#include <cstdint>

namespace zelvan
{

template <class T>
class TValidatorNumericRange : public IValidator
{
public:
    // A step above 0 admits only its multiples, counted from 0 and not from min.
    void Init(int base, T min, T max, T step, const ITextResource* texts);

    bool Validate(const Variant& value) override;
    std::wstring GetErrorText() const override { return m_errorText; }

protected:
    void InitFromText(int base, std::wstring_view min, std::wstring_view max, std::wstring_view step,
                      const ITextResource* texts);

    virtual T Parse(std::wstring_view text, int base) const = 0;
    virtual std::wstring Format(T value, int base) const = 0;

private:
    const ITextResource* m_texts = nullptr;
    std::wstring m_errorText;
    T m_min = 0;
    T m_max = 0;
    T m_step = 0;
    int m_base = 0;
};

class CValidatorNumericRange final : public TValidatorNumericRange<std::int64_t>
{
public:
    CValidatorNumericRange(std::wstring_view min, std::wstring_view max, std::wstring_view step,
                           const ITextResource* texts);

private:
    std::int64_t Parse(std::wstring_view text, int base) const override;
    std::wstring Format(std::int64_t value, int base) const override;
};

class CValidatorNumericRangeUnsigned final : public TValidatorNumericRange<std::uint64_t>
{
public:
    CValidatorNumericRangeUnsigned(std::wstring_view min, std::wstring_view max, std::wstring_view step,
                                   const ITextResource* texts);

private:
    std::uint64_t Parse(std::wstring_view text, int base) const override;
    std::wstring Format(std::uint64_t value, int base) const override;
};

// Bounds and values are written in the base; the error text shows the bounds in decimal.
template <int Base>
class TValidatorNumericRangeInBase final : public TValidatorNumericRange<std::uint32_t>
{
public:
    TValidatorNumericRangeInBase(std::wstring_view min, std::wstring_view max, const ITextResource* texts);

private:
    std::uint32_t Parse(std::wstring_view text, int base) const override;
    std::wstring Format(std::uint32_t value, int base) const override;
};

using CValidatorNumericRangeBase2 = TValidatorNumericRangeInBase<2>;
using CValidatorNumericRangeBase16 = TValidatorNumericRangeInBase<16>;

// Lets a value pass that misses a bound by no more than 0.00001.
class CValidatorNumericRange_double final : public IValidator
{
public:
    // The edit format prints the bounds in the error text, "%g" when it is empty. It goes to printf with one double, so
    // it must be the program's own.
    CValidatorNumericRange_double(std::wstring_view min, std::wstring_view max, std::wstring_view editFormat,
                                  const ITextResource* texts);

    bool Validate(const Variant& value) override;
    std::wstring GetErrorText() const override { return m_errorText; }

private:
    std::wstring Format(double value) const;

    double m_min;
    double m_max;
    std::wstring m_errorText;
    std::wstring m_editFormat;
    const ITextResource* m_texts;
};

} // namespace zelvan
