#include "framework/core/text/ValidatorFactory.h"

#include "framework/core/text/Validators.h"
#include "platform/CallScope.h"

namespace zelvan
{

CValidatorFactory& CValidatorFactory::Instance()
{
    static CValidatorFactory factory;
    return factory;
}

std::unique_ptr<IValidator> CValidatorFactory::CreateValidator(const XmlNode& controlElement,
                                                               const ITextResource* texts,
                                                               ICustomValidatorFactory* customFactory) const
{
    std::unique_ptr<IValidator> validator;
    IgnoreFailure([&] { validator = Build(controlElement, texts, customFactory); });
    return validator;
}

std::unique_ptr<IValidator> CValidatorFactory::Build(const XmlNode& controlElement, const ITextResource* texts,
                                                     ICustomValidatorFactory* customFactory)
{
    const XmlNode description = controlElement.Child(L"Validator");
    if (!description)
        return nullptr;

    const std::wstring type = description.Attribute(L"type", {});
    const std::wstring min = description.Attribute(L"min", {});
    const std::wstring max = description.Attribute(L"max", {});
    if (type == L"numericRange")
    {
        if (controlElement.Attribute(L"editFormat") == L"%b")
            return CreateBinaryValidator(min, max, texts);

        const std::wstring step = description.Attribute(L"step", {});
        if (IsUnsignedValueType(controlElement.Attribute(L"valueType", {})))
            return CreateUnsignedValidator(min, max, step, texts);
        return CreateSignedValidator(min, max, step, texts);
    }
    if (type == L"numericRange_double")
        return CreateDoubleValidator(min, max, texts);
    if (type == L"numericRange_Hexa" || type == L"numericRange_hex")
        return CreateHexValidator(min, max, texts);
    if (type == L"numericRange_bin")
        return CreateBinaryValidator(min, max, texts);
    return customFactory ? customFactory->CreateValidator(controlElement, texts) : nullptr;
}

std::unique_ptr<IValidator> CValidatorFactory::CreateSignedValidator(std::wstring_view min, std::wstring_view max,
                                                                     std::wstring_view step, const ITextResource* texts)
{
    return std::make_unique<CValidatorNumericRange>(min, max, step, texts);
}

std::unique_ptr<IValidator> CValidatorFactory::CreateUnsignedValidator(std::wstring_view min, std::wstring_view max,
                                                                       std::wstring_view step,
                                                                       const ITextResource* texts)
{
    return std::make_unique<CValidatorNumericRangeUnsigned>(min, max, step, texts);
}

std::unique_ptr<IValidator> CValidatorFactory::CreateBinaryValidator(std::wstring_view min, std::wstring_view max,
                                                                     const ITextResource* texts)
{
    return std::make_unique<CValidatorNumericRangeBase2>(min, max, texts);
}

std::unique_ptr<IValidator> CValidatorFactory::CreateHexValidator(std::wstring_view min, std::wstring_view max,
                                                                  const ITextResource* texts)
{
    return std::make_unique<CValidatorNumericRangeBase16>(min, max, texts);
}

std::unique_ptr<IValidator> CValidatorFactory::CreateDoubleValidator(std::wstring_view min, std::wstring_view max,
                                                                     const ITextResource* texts)
{
    return std::make_unique<CValidatorNumericRange_double>(min, max, L"", texts);
}

} // namespace zelvan
