#pragma once

#include "framework/core/text/IValidator.h"

namespace zelvan
{

class CValidatorFactory
{
public:
    static CValidatorFactory& Instance();

    // Builds what the element's "Validator" child describes; a type unknown here is left to the custom factory. Never
    // throws: without the child, or with a description that cannot be read, the answer is null. Either pointer may be
    // null.
    std::unique_ptr<IValidator> CreateValidator(const XmlNode& controlElement, const ITextResource* texts,
                                                ICustomValidatorFactory* customFactory) const;

    // An empty bound or step means none. These throw for one that they cannot read.
    static std::unique_ptr<IValidator> CreateSignedValidator(std::wstring_view min, std::wstring_view max,
                                                             std::wstring_view step, const ITextResource* texts);
    static std::unique_ptr<IValidator> CreateUnsignedValidator(std::wstring_view min, std::wstring_view max,
                                                               std::wstring_view step, const ITextResource* texts);
    static std::unique_ptr<IValidator> CreateBinaryValidator(std::wstring_view min, std::wstring_view max,
                                                             const ITextResource* texts);
    static std::unique_ptr<IValidator> CreateHexValidator(std::wstring_view min, std::wstring_view max,
                                                          const ITextResource* texts);
    static std::unique_ptr<IValidator> CreateDoubleValidator(std::wstring_view min, std::wstring_view max,
                                                             const ITextResource* texts);

    static bool IsUnsignedValueType(std::wstring_view valueType) { return valueType.starts_with(L"EUInt"); }

private:
    CValidatorFactory() = default;

    static std::unique_ptr<IValidator> Build(const XmlNode& controlElement, const ITextResource* texts,
                                             ICustomValidatorFactory* customFactory);
};

} // namespace zelvan
