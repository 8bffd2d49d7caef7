#include "framework/core/dtm/DtmInformation.h"

namespace zelvan
{

DtmInformation DtmInformation::FromAnswer(std::wstring_view xml)
{
    DtmInformation information{xml};
    if (!information.m_document)
        information.m_document = XmlNode::Parse(L"<DTMInfo/>");
    return information;
}

std::optional<bool> DtmInformation::PrivateDialogEnabled() const
{
    const std::wstring value = Read(L"//@isPrivateDialogEnabled");
    return value.empty() ? std::nullopt : std::optional{value == L"1"};
}

std::wstring DtmInformation::Read(std::wstring_view expression) const
{
    const XmlNode attribute = m_document.Select(expression);
    return attribute ? attribute.Value() : std::wstring{};
}

} // namespace zelvan
