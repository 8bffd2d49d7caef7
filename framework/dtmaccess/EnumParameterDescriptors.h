#pragma once

#include "framework/core/api/BitEnumerator.h"
#include "framework/dtmaccess/ParameterDescriptor.h"

#include <cstdint>
#include <map>
#include <vector>

namespace zelvan
{

using TextsByValue = std::map<std::uint32_t, std::wstring>;

struct CEnumChoice
{
    std::wstring caption;
    std::wstring tooltip;
    std::uint32_t value;

    bool operator==(const CEnumChoice&) const = default;
};

// In both classes, looking up a value without a text answers the empty text and enters that into the map. The "current"
// value is the value text as an unsigned decimal number; any other text fails as in CConversions::to_uint.

// One value out of a list. A choice whose value cannot be read ends the list.
class CEnumParameterDescriptor final : public CParameterDescriptor
{
public:
    CEnumParameterDescriptor(long uiId, long parameterId, const DtmUIRequests& requests, std::wstring_view xml);

    std::wstring GetCaptionOf(std::uint32_t value) { return m_captions[value]; }
    std::wstring GetTooltipOf(std::uint32_t value) { return m_tooltips[value]; }
    std::wstring GetCurrentCaption();
    std::wstring GetCurrentTooltip();
    // 0 also when no choice has the current value.
    size_t GetCurrentChoiceIndex() const;

    const TextsByValue& GetCaptionMap() const { return m_captions; }
    const TextsByValue& GetTooltipMap() const { return m_tooltips; }
    const std::vector<CEnumChoice>& GetChoices() const { return m_choices; }
    size_t GetChoiceCount() const { return m_choices.size(); }
    // That of the construction, whatever was reloaded since.
    std::wstring GetDescriptionXml() const { return m_descriptionXml; }

private:
    void ReadDetails(const XmlNode& controlData) override;
    void ReadChoices(const XmlNode& controlData);

    TextsByValue m_captions;
    TextsByValue m_tooltips;
    std::vector<CEnumChoice> m_choices;
    std::wstring m_descriptionXml;
};

// A field of named bits. A bit whose value cannot be read fails the construction or the reload.
class CBitEnumParameterDescriptor final : public CParameterDescriptor
{
public:
    CBitEnumParameterDescriptor(long uiId, long parameterId, const DtmUIRequests& requests, std::wstring_view xml);

    std::wstring GetLabelOf(std::uint32_t value) { return m_labels[value]; }
    std::wstring GetTooltipOf(std::uint32_t value) { return m_tooltips[value]; }
    std::wstring GetCurrentTooltip();

    const TextsByValue& GetLabelMap() const { return m_labels; }
    const TextsByValue& GetTooltipMap() const { return m_tooltips; }
    const std::vector<CBitEnumerator>& GetBits() const { return m_bits; }
    size_t GetBitCount() const { return m_bits.size(); }

private:
    void ReadDetails(const XmlNode& controlData) override { ReadBitEnumerators(controlData); }
    void ReadBitEnumerators(const XmlNode& controlData);

    TextsByValue m_labels;
    TextsByValue m_tooltips;
    std::vector<CBitEnumerator> m_bits;
};

} // namespace zelvan
