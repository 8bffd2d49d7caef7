#include "framework/dtmaccess/ParameterTypes.h"

#include "framework/core/util/StringUtilities.h"

#include <span>
#include <stdexcept>

namespace zelvan
{
namespace
{

template <class Code>
struct Key
{
    std::wstring_view text;
    Code code;
};

constexpr Key<EValueType> ValueTypeKeys[] = {
    {L"eunknownvaluetype", EValueType::Unknown},
    {L"euint8", EValueType::UInt8},
    {L"euint16", EValueType::UInt16},
    {L"euint24", EValueType::UInt24},
    {L"euint32", EValueType::UInt32},
    {L"eint8", EValueType::Int8},
    {L"eint16", EValueType::Int16},
    {L"eint24", EValueType::Int24},
    {L"eint32", EValueType::Int32},
    {L"eindex8", EValueType::Index8},
    {L"eindex16", EValueType::Index16},
    {L"eindex24", EValueType::Index24},
    {L"eindex32", EValueType::Index32},
    {L"efloat", EValueType::Float},
    {L"edouble", EValueType::Double},
    {L"eenum8", EValueType::Enum8},
    {L"eenum16", EValueType::Enum16},
    {L"eenum24", EValueType::Enum24},
    {L"eenum32", EValueType::Enum32},
    {L"ebitenum8", EValueType::BitEnum8},
    {L"ebitenum16", EValueType::BitEnum16},
    {L"ebitenum24", EValueType::BitEnum24},
    {L"ebitenum32", EValueType::BitEnum32},
    {L"epackedascii", EValueType::PackedAscii},
    {L"eascii", EValueType::Ascii},
    {L"ebitstring", EValueType::BitString},
    {L"edate", EValueType::Date},
    {L"etime", EValueType::Time},
    {L"effvisible", EValueType::FFVisible},
    {L"efftimevalue", EValueType::FFTimeValue},
    {L"effdateandtime", EValueType::FFDateAndTime},
    {L"effduration", EValueType::FFDuration},
    {L"effvaluearray", EValueType::FFValueArray},
    {L"eboolean", EValueType::Boolean},
};

constexpr Key<eParameterType> ParameterTypeKeys[] = {
    {L"eunspecifiedparametertype", eParameterType::Unspecified}, {L"eprimitive", eParameterType::Primitive},
    {L"ereferencearray", eParameterType::ReferenceArray},        {L"evaluestruct", eParameterType::ValueStruct},
    {L"ereferencestruct", eParameterType::ReferenceStruct},
};

template <class Code>
Code Parse(std::span<const Key<Code>> keys, std::wstring_view text, const char* failure)
{
    const std::wstring lowerCase = CStringUtilities::ToLower(text);
    for (const Key<Code>& key : keys)
    {
        if (key.text == lowerCase)
            return key.code;
    }
    throw std::runtime_error{failure};
}

} // namespace

EValueType ParseEValueType(std::wstring_view text)
{
    return Parse<EValueType>(ValueTypeKeys, text, "Can't convert the passed string to EValueType");
}

eParameterType ParseEParameterType(std::wstring_view text)
{
    return Parse<eParameterType>(ParameterTypeKeys, text, "Can't convert the passed string to eParameterType");
}

} // namespace zelvan
