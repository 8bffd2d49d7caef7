#include "framework/core/util/GlobalUtilities.h"

#include "framework/core/util/Conversions.h"
#include "platform/win/Handle.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cwchar>

namespace zelvan
{
namespace
{

// The 32-bit target computes with more precision than a double has, which would round some halves the other way.
double AsDouble(double value)
{
    const volatile double stored = value;
    return stored;
}

} // namespace

std::wstring CGlobalUtilities::GetXPathValue(const XmlNode& node, std::wstring_view expression,
                                             std::wstring_view defaultValue)
{
    const XmlNode selected = node.Select(expression);
    return selected ? selected.Value() : std::wstring{defaultValue};
}

bool CGlobalUtilities::SetXPathValue(const XmlNode& node, std::wstring_view expression, std::wstring_view value)
{
    const XmlNode selected = node.Select(expression);
    if (!selected)
        return false;
    selected.SetValue(value);
    return true;
}

bool CGlobalUtilities::SetAttributeValue(const XmlNode& node, std::wstring_view elementExpression,
                                         std::wstring_view name, std::wstring_view value)
{
    const XmlNode element = node && !elementExpression.empty() ? node.Select(elementExpression) : node;
    if (!element)
        return false;
    element.SetAttribute(name, value);
    return true;
}

void CGlobalUtilities::ReplaceChildren(const XmlNode& destination, const XmlNode& source)
{
    // Copied first, so that nothing is lost when the source is the destination, or missing.
    std::vector<XmlNode> copies = source.Children();
    std::ranges::transform(copies, copies.begin(), &XmlNode::Clone);

    for (const XmlNode& child : destination.Children())
        destination.RemoveChild(child);
    for (const XmlNode& copy : copies)
        destination.AppendChild(copy);
}

std::wstring CGlobalUtilities::ReadRegistryString(HKEY root, std::wstring_view subKey, std::wstring_view valueName)
{
    HKEY opened = nullptr;
    if (RegOpenKeyExW(root, std::wstring{subKey}.c_str(), 0, KEY_READ, &opened) != ERROR_SUCCESS)
        return {};
    const UniqueRegistryKey key{opened};

    // The last unit stays a terminator, which a stored value need not have.
    std::array<wchar_t, 256> text{};
    DWORD bytes = sizeof text - sizeof(wchar_t);
    const LSTATUS status = RegQueryValueExW(key.get(), std::wstring{valueName}.c_str(), nullptr, nullptr,
                                            reinterpret_cast<BYTE*>(text.data()), &bytes);
    return status == ERROR_SUCCESS ? text.data() : L"";
}

std::wstring CGlobalUtilities::GetModuleDirectory(HMODULE module)
{
    std::array<wchar_t, MAX_PATH> name{};
    std::array<wchar_t, MAX_PATH> path{};
    wchar_t* fileName = nullptr;
    const auto fits = [](DWORD length) { return length > 0 && length < MAX_PATH; };
    if (!fits(GetModuleFileNameW(module, name.data(), MAX_PATH)) ||
        !fits(GetFullPathNameW(name.data(), MAX_PATH, path.data(), &fileName)) || !fileName)
        return {};
    return {path.data(), fileName};
}

unsigned long CGlobalUtilities::TextToULong(std::wstring_view text)
{
    return std::wcstoul(std::wstring{text}.c_str(), nullptr, 10);
}

std::wstring CGlobalUtilities::ULongToText(unsigned long value)
{
    return CConversions::from_ulong(value);
}

double CGlobalUtilities::RoundToDecimals(double value, int decimals)
{
    const double scaled = AsDouble(value * AsDouble(std::pow(10.0, decimals + 1)));
    const double shifted = AsDouble(value >= 0 ? scaled + 5 : scaled - 5);
    return AsDouble(std::trunc(AsDouble(shifted / 10)) / AsDouble(std::pow(10.0, decimals)));
}

} // namespace zelvan
