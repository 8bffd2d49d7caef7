#pragma once

#include "framework/core/dtm/Dtm.h"
#include "framework/core/util/XmlNode.h"
#include "framework/dtmaccess/IParameterDescription.h"

namespace zelvan
{

// Fetches and parses descriptions for every kind of parameter. A derived class reads what is its own in ReadDetails,
// and ends its constructor with Load.
class CParameterDescriptor : public IParameterDescription
{
public:
    std::wstring GetLabel() const override { return m_label; }
    std::wstring GetTooltip() const override { return m_tooltip; }
    std::wstring GetValue() const override { return m_value; }
    std::wstring GetUnit() const override { return m_unit; }
    std::wstring GetName() const override { return m_name; }
    EValueType GetValueType() const override { return m_valueType; }
    void Reload(long uiId) override;

protected:
    CParameterDescriptor(DtmUIRequests requests, long parameterId);

    // Null when the text is no XML or has no such element.
    static XmlNode FindControlData(std::wstring_view xml);
    static EValueType ValueTypeOf(const XmlNode& controlData);

    // Parses the description, or asks the DTM for it when the text is empty.
    void Load(long uiId, std::wstring_view xml);

    const DtmUIRequests& Requests() const { return m_requests; }
    long ParameterId() const { return m_parameterId; }

private:
    void ParseDescription(std::wstring_view xml);
    void ReadTexts(const XmlNode& controlData);
    void ReadValueType(const XmlNode& controlData) { m_valueType = ValueTypeOf(controlData); }
    // The texts and the value type have been read by then.
    virtual void ReadDetails(const XmlNode& controlData) = 0;

    DtmUIRequests m_requests;
    long m_parameterId;
    std::wstring m_label;
    std::wstring m_tooltip;
    std::wstring m_value;
    std::wstring m_unit;
    std::wstring m_name;
    EValueType m_valueType = EValueType::Unknown;
};

} // namespace zelvan
