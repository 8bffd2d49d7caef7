#include "framework/dtmaccess/FFValueArrayParameterDescriptor.h"

#include "framework/core/util/Conversions.h"

#include <algorithm>
#include <numeric>

namespace zelvan
{

CFFValueArrayParameterDescriptor::CFFValueArrayParameterDescriptor(long uiId, long parameterId,
                                                                   const DtmUIRequests& requests, std::wstring_view xml)
    : CParameterDescriptor{requests, parameterId}, m_descriptionXml{xml}, m_uiId{uiId}
{
    Load(uiId, xml);
}

bool CFFValueArrayParameterDescriptor::SetElement(int index, Bytes bytes) const
{
    return SetElements({index}, {bytes});
}

bool CFFValueArrayParameterDescriptor::SetElements(const std::vector<int>& indices,
                                                   const std::vector<Bytes>& values) const
{
    const auto exists = [this](int index) { return index >= 0 && index < std::ssize(m_elements); };
    return indices.size() == values.size() && std::ranges::all_of(indices, exists) &&
           WriteValues(BuildWriteText(indices, values));
}

bool CFFValueArrayParameterDescriptor::SetAllElements(Bytes bytes) const
{
    return SetElements(AllIndices(), std::vector<Bytes>(m_elements.size(), bytes));
}

bool CFFValueArrayParameterDescriptor::SetElementFromHexText(int index, std::wstring_view text) const
{
    const auto bytes = BytesOfElements(text, 1);
    return bytes && SetElement(index, *bytes);
}

bool CFFValueArrayParameterDescriptor::SetAllFromHexText(std::wstring_view text) const
{
    const size_t count = m_elements.size();
    const auto bytes = BytesOfElements(text, count);
    // With an odd number of digits to each element, a byte would straddle two of them.
    if (!bytes || bytes->size() % count != 0)
        return false;

    const size_t length = bytes->size() / count;
    std::vector<Bytes> values;
    for (size_t index = 0; index < count; ++index)
        values.push_back(Bytes{*bytes}.subspan(index * length, length));
    return SetElements(AllIndices(), values);
}

std::wstring CFFValueArrayParameterDescriptor::BuildWriteText(const std::vector<int>& indices,
                                                              const std::vector<Bytes>& values)
{
    std::wstring text = CConversions::from_uint64(indices.size()) + L";";
    for (size_t item = 0; item < indices.size(); ++item)
        text += CConversions::from_int(indices[item]) + L":" + CConversions::from_byte_array(values.at(item)) + L";";
    return text;
}

bool CFFValueArrayParameterDescriptor::WriteValues(std::wstring_view writeText) const
{
    return Requests().SetParameterValue(m_uiId, ParameterId(), writeText).empty();
}

void CFFValueArrayParameterDescriptor::ReadArray(const XmlNode& controlData)
{
    m_elements.clear();
    const XmlNode array = controlData.Select(L"//FFValueArray");
    if (!array)
        return;

    m_elementType = array.Attribute(L"elementType", L"");
    m_arrayValueType = array.Attribute(L"valueType", L"");
    for (const XmlNode& element : array.SelectAll(L"./ArrayElement"))
    {
        m_elements.push_back({.index = element.Attribute(L"index", L""),
                              .value = element.Attribute(L"value", L""),
                              .description = element.Attribute(L"description", L"")});
    }
}

std::vector<int> CFFValueArrayParameterDescriptor::AllIndices() const
{
    std::vector<int> indices(m_elements.size());
    std::iota(indices.begin(), indices.end(), 0);
    return indices;
}

// Nothing for an empty array, and unless the text is hexadecimal and as long as that many elements.
std::optional<std::vector<std::uint8_t>> CFFValueArrayParameterDescriptor::BytesOfElements(std::wstring_view text,
                                                                                           size_t count) const
{
    std::optional<std::vector<std::uint8_t>> bytes;
    if (!m_elements.empty() && text.size() == count * m_elements.front().value.size())
        IgnoreFailure([&] { bytes = CConversions::to_byte_array(text); });
    return bytes;
}

} // namespace zelvan
