#pragma once

#include <string_view>

namespace zelvan
{

// Comes with a description and selects the descriptor's class. Other numbers have no descriptor.
enum class EParameterKind : long
{
    Numeric = 0,
    String = 1,
    Enumeration = 2,
    BitEnumeration = 3,
    DateOrTime = 6,
    ValueArray = 7,
};

// "FF" marks the types of Foundation Fieldbus.
enum class EValueType
{
    Unknown = 0,
    UInt8 = 10,
    UInt16 = 11,
    UInt24 = 12,
    UInt32 = 13,
    Int8 = 18,
    Int16 = 19,
    Int24 = 20,
    Int32 = 21,
    Index8 = 40,
    Index16 = 41,
    Index24 = 42,
    Index32 = 43,
    Float = 50,
    Double = 51,
    Enum8 = 60,
    Enum16 = 61,
    Enum24 = 62,
    Enum32 = 63,
    BitEnum8 = 70,
    BitEnum16 = 71,
    BitEnum24 = 72,
    BitEnum32 = 73,
    PackedAscii = 80,
    Ascii = 81,
    BitString = 82,
    Date = 90,
    Time = 91,
    FFVisible = 100,
    FFTimeValue = 101,
    FFDateAndTime = 102,
    FFDuration = 103,
    FFValueArray = 104,
    Boolean = 110,
};

enum class eParameterType
{
    Unspecified = 0,
    Primitive = 1,
    ReferenceArray = 2,
    ValueStruct = 3,
    ReferenceStruct = 4,
};

// Both ignore case. A text that is no key is a std::runtime_error.
EValueType ParseEValueType(std::wstring_view text);
eParameterType ParseEParameterType(std::wstring_view text);

} // namespace zelvan
