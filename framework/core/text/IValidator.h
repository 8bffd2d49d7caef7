#pragma once

#include "framework/core/text/ITextResource.h"
#include "framework/core/util/XmlNode.h"
#include "platform/com/Variant.h"

#include <memory>
#include <string>

namespace zelvan
{

class IValidator
{
public:
    virtual ~IValidator() = default;

    // Never throws. A rejection asks the DTM for its text, so the owner must keep the validator alive across the call.
    virtual bool Validate(const Variant& value) = 0;
    // Why the last value was rejected; empty after one that passed.
    virtual std::wstring GetErrorText() const = 0;
};

// Makes the validators whose type the framework does not know.
class ICustomValidatorFactory
{
public:
    virtual ~ICustomValidatorFactory() = default;

    // The element is the control's, which holds the "Validator" child. May answer null.
    virtual std::unique_ptr<IValidator> CreateValidator(const XmlNode& controlElement, const ITextResource* texts) = 0;
};

} // namespace zelvan
