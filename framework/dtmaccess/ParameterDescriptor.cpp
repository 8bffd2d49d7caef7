#include "framework/dtmaccess/ParameterDescriptor.h"

#include "framework/core/util/GlobalUtilities.h"

namespace zelvan
{

CParameterDescriptor::CParameterDescriptor(DtmUIRequests requests, long parameterId)
    : m_requests{std::move(requests)}, m_parameterId{parameterId}
{
}

void CParameterDescriptor::Reload(long uiId)
{
    ParseDescription(m_requests.GetParameterDescription(uiId, m_parameterId).xml);
}

XmlNode CParameterDescriptor::FindControlData(std::wstring_view xml)
{
    const XmlNode document = CGlobalUtilities::LoadXmlText(xml);
    return document ? document.Select(L"//ControlData") : XmlNode{};
}

EValueType CParameterDescriptor::ValueTypeOf(const XmlNode& controlData)
{
    EValueType type = EValueType::Unknown;
    IgnoreFailure([&] { type = ParseEValueType(controlData.Attribute(L"valueType", L"")); });
    return type;
}

void CParameterDescriptor::Load(long uiId, std::wstring_view xml)
{
    if (xml.empty())
        Reload(uiId);
    else
        ParseDescription(xml);
}

void CParameterDescriptor::ParseDescription(std::wstring_view xml)
{
    const XmlNode controlData = FindControlData(xml);
    if (!controlData)
        return;

    ReadTexts(controlData);
    ReadValueType(controlData);
    ReadDetails(controlData);
}

void CParameterDescriptor::ReadTexts(const XmlNode& controlData)
{
    m_label = controlData.Attribute(L"label", L"");
    m_unit = controlData.Attribute(L"unit", L"");
    m_name = controlData.Attribute(L"name", L"");
    m_value = controlData.Attribute(L"value", L"");
    m_tooltip = controlData.Attribute(L"tooltip", L"");
}

} // namespace zelvan
