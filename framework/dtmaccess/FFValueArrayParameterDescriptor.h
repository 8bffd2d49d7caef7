#pragma once

#include "framework/dtmaccess/ParameterDescriptor.h"

#include <cstdint>
#include <span>
#include <vector>

namespace zelvan
{

struct CFFArrayElement
{
    std::wstring index;
    std::wstring value; // the bytes in hexadecimal
    std::wstring description;

    bool operator==(const CFFArrayElement&) const = default;
};

// A Foundation Fieldbus array of elements of one type, and the only descriptor that writes.
class CFFValueArrayParameterDescriptor final : public CParameterDescriptor
{
public:
    using Bytes = std::span<const std::uint8_t>;

    CFFValueArrayParameterDescriptor(long uiId, long parameterId, const DtmUIRequests& requests, std::wstring_view xml);

    std::wstring GetElementType() const { return m_elementType; }
    std::wstring GetArrayValueType() const { return m_arrayValueType; }
    const std::vector<CFFArrayElement>& GetElements() const { return m_elements; }
    size_t GetElementCount() const { return m_elements.size(); }
    // That of the construction, whatever was reloaded since.
    std::wstring GetDescriptionXml() const { return m_descriptionXml; }

    // The setters answer whether the DTM took the values, which show here only after a reload. Arguments that do not
    // fit the array answer false without a call; a failing call is a ComError. An index is a position in GetElements.
    bool SetElement(int index, Bytes bytes) const;
    bool SetElements(const std::vector<int>& indices, const std::vector<Bytes>& values) const;
    bool SetAllElements(Bytes bytes) const;
    // Each element takes as many digits as the first one has.
    bool SetElementFromHexText(int index, std::wstring_view text) const;
    bool SetAllFromHexText(std::wstring_view text) const;

    // As in "2;0:0A;3:FF;": the number of elements, then the index and the bytes of each.
    static std::wstring BuildWriteText(const std::vector<int>& indices, const std::vector<Bytes>& values);
    bool WriteValues(std::wstring_view writeText) const;

private:
    void ReadDetails(const XmlNode& controlData) override { ReadArray(controlData); }
    void ReadArray(const XmlNode& controlData);
    std::vector<int> AllIndices() const;
    std::optional<std::vector<std::uint8_t>> BytesOfElements(std::wstring_view text, size_t count) const;

    std::wstring m_elementType;
    std::wstring m_arrayValueType;
    std::vector<CFFArrayElement> m_elements;
    std::wstring m_descriptionXml;
    long m_uiId; // for every write, whichever one a reload names
};

} // namespace zelvan
