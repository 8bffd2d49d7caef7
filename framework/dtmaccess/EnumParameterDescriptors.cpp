#include "framework/dtmaccess/EnumParameterDescriptors.h"

#include "framework/core/util/Conversions.h"

namespace zelvan
{
namespace
{

struct ListFormat
{
    std::wstring_view list;
    std::wstring_view items;
    std::wstring_view textAttribute;
    std::wstring_view valueAttribute;
};

constexpr ListFormat ChoiceList{L"//ChoiceCollection", L"./Choice", L"caption", L"tag"};
constexpr ListFormat BitList{L"//BitEnumeratorList", L"./BitEnumerator", L"label", L"value"};

// Replaces the three containers' contents. When a value cannot be read, the items before it stay.
template <class Item>
void ReadList(const XmlNode& controlData, const ListFormat& format, TextsByValue& texts, TextsByValue& tooltips,
              std::vector<Item>& items)
{
    texts.clear();
    tooltips.clear();
    items.clear();

    const XmlNode list = controlData.Select(format.list);
    if (!list)
        return;

    for (const XmlNode& item : list.SelectAll(format.items))
    {
        const std::uint32_t value = CConversions::to_ulong(item.Attribute(format.valueAttribute, L""));
        texts[value] = item.Attribute(format.textAttribute, L"");
        tooltips[value] = item.Attribute(L"tooltip", L"");
        items.push_back(Item{texts[value], tooltips[value], value});
    }
}

std::uint32_t CurrentValue(const IParameterDescription& description)
{
    return CConversions::to_uint(description.GetValue());
}

} // namespace

CEnumParameterDescriptor::CEnumParameterDescriptor(long uiId, long parameterId, const DtmUIRequests& requests,
                                                   std::wstring_view xml)
    : CParameterDescriptor{requests, parameterId}, m_descriptionXml{xml}
{
    Load(uiId, xml);
}

std::wstring CEnumParameterDescriptor::GetCurrentCaption()
{
    return GetCaptionOf(CurrentValue(*this));
}

std::wstring CEnumParameterDescriptor::GetCurrentTooltip()
{
    return GetTooltipOf(CurrentValue(*this));
}

size_t CEnumParameterDescriptor::GetCurrentChoiceIndex() const
{
    for (size_t index = 0; index < m_choices.size(); ++index)
    {
        if (m_choices[index].value == CurrentValue(*this))
            return index;
    }
    return 0;
}

void CEnumParameterDescriptor::ReadDetails(const XmlNode& controlData)
{
    IgnoreFailure([&] { ReadChoices(controlData); });
}

void CEnumParameterDescriptor::ReadChoices(const XmlNode& controlData)
{
    ReadList(controlData, ChoiceList, m_captions, m_tooltips, m_choices);
}

CBitEnumParameterDescriptor::CBitEnumParameterDescriptor(long uiId, long parameterId, const DtmUIRequests& requests,
                                                         std::wstring_view xml)
    : CParameterDescriptor{requests, parameterId}
{
    Load(uiId, xml);
}

std::wstring CBitEnumParameterDescriptor::GetCurrentTooltip()
{
    return GetTooltipOf(CurrentValue(*this));
}

void CBitEnumParameterDescriptor::ReadBitEnumerators(const XmlNode& controlData)
{
    ReadList(controlData, BitList, m_labels, m_tooltips, m_bits);
}

} // namespace zelvan
