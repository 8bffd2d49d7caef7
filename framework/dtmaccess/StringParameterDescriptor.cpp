/*
 * Builds the descriptor of a text parameter and reads its length attribute.
 */
#include "framework/dtmaccess/StringParameterDescriptor.h"

#include "framework/core/util/Conversions.h"

namespace zelvan
{

CStringParameterDescriptor::CStringParameterDescriptor(long uiId, long parameterId, const DtmUIRequests& requests,
                                                       std::wstring_view xml)
    : CParameterDescriptor{requests, parameterId}
{
    // Called here and not in the base constructor, where a virtual call would not yet reach this
    // class's ReadDetails.
    Load(uiId, xml);
}

void CStringParameterDescriptor::ReadStringAttributes(const XmlNode& controlData)
{
    // Reset first, so an attribute that fails to convert leaves NoLength and no earlier value.
    m_stringLength = NoLength;
    IgnoreFailure([&] { m_stringLength = CConversions::to_long(controlData.Attribute(L"stringLength", L"")); });
}

} // namespace zelvan
