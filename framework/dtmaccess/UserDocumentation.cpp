/*
 * Keeps one function id with its text and writes both into a small XML document on request.
 */
#include "framework/dtmaccess/UserDocumentation.h"

#include "framework/core/util/Conversions.h"
#include "framework/core/util/GlobalUtilities.h"

namespace zelvan
{

void CUserDocumentation::Set(int functionId, std::wstring_view text)
{
    m_functionId = functionId;
    m_text = text;
}

std::wstring CUserDocumentation::ToXml() const
{
    constexpr auto Blank = L"<UserDocumentation functionId='0'><DocumentationData/></UserDocumentation>";
    // Tests whether Set was called, not whether the text is empty: after Set(7, L"") the document
    // still has function 7.
    if (!m_text)
        return Blank;

    const XmlNode document = CGlobalUtilities::LoadXmlText(Blank);
    CGlobalUtilities::SetXPathValue(document, L"//UserDocumentation/@functionId", CConversions::from_int(m_functionId));
    document.Select(L"//UserDocumentation/DocumentationData").SetText(*m_text);
    return document.Xml();
}

} // namespace zelvan
