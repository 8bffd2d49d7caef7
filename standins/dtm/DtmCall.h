#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace zelvan::standins
{

// The name of one of the DTM's operations. A misspelt one does not compile, so it cannot pass for "never called".
class DtmOperation
{
public:
    consteval DtmOperation(const char* name) : m_name{name}
    {
        if (std::ranges::find(Names, m_name) == std::end(Names))
            throw "The DTM has no such operation";
    }

    std::wstring Name() const { return {m_name.begin(), m_name.end()}; }
    bool operator==(const DtmOperation&) const = default;

private:
    // clang-format off
    static constexpr std::string_view Names[] = {
        "RegisterUI", "UnregisterUI", "GetText", "GetDtmInfo", "CloseUI", "GetProperty", "ExecuteRequest",
        "GetLayoutDescription", "GetViewValues", "GetParameterDescription", "SetParameterValue", "RequestParameterRead",
        "RequestParameterWrite", "CancelParameterRequests", "SendCommand", "GetViewLayout", "ShowMessage", "AskUser",
        "StartMethod", "StopMethod", "SendMethodPage",
        "StartUpload", "ResetDatalogger", "GetFileText", "IsUploadRunning", "CancelUpload",
        "GetConfiguration", "SetConfiguration", "GetUserParameters"};
    // clang-format on

    std::string_view m_name;
};

struct DtmCall
{
    DtmOperation operation;
    // The in-arguments in order, without interface pointers: numbers in decimal, flags as "true" or "false".
    std::vector<std::wstring> arguments;
    // Came through IDtmUIRegistry or IDtmUIContext, not through the operation's twin in IDtmUIContext2.
    bool viaOptionalInterface = false;

    // As in "SetParameterValue(2, 17, 50.5)".
    std::wstring Text() const
    {
        std::wstring text = operation.Name() + L"(";
        for (size_t index = 0; index < arguments.size(); ++index)
            text += (index > 0 ? L", " : L"") + arguments[index];
        return text + L")";
    }
};

} // namespace zelvan::standins
