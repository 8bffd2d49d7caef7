#include "framework/core/dtm/FunctionCall.h"

#include "framework/core/util/XmlNode.h"

namespace zelvan
{

bool IsFunctionCall(std::wstring_view xml)
{
    return xml.find(L"x-schema:DTMFunctionCallSchema.xml") != xml.npos;
}

std::wstring ReadFunctionId(std::wstring_view xml)
{
    std::wstring id;
    IgnoreFailure([&] {
        const XmlNode document = XmlNode::Parse(xml);
        document.BindNamespaces(L"xmlns:func='x-schema:DTMFunctionsSchema.xml'");
        id = document.Select(L"//@func:functionId").Value();
    });
    return id;
}

} // namespace zelvan
