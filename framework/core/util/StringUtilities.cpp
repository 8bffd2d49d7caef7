#include "framework/core/util/StringUtilities.h"

#include <algorithm>
#include <cstdint>
#include <cwchar>
#include <stdexcept>

namespace zelvan
{
namespace
{

constexpr std::wstring_view Whitespace = L"\t\n\r ";

void Write(IStream& stream, const void* data, ULONG size)
{
    ULONG written = 0;
    HRESULT result = stream.Write(data, size, &written);
    if (result == S_OK && written != size)
        result = STG_E_WRITEFAULT;
    if (result != S_OK)
    {
        throw std::runtime_error{"CStringUtilities::WriteToStream: Failed writing to stream. HRESULT=" +
                                 std::to_string(result)};
    }
}

void Read(IStream& stream, void* data, ULONG size)
{
    ULONG read = 0;
    HRESULT result = stream.Read(data, size, &read);
    if (result == S_OK && read != size)
        result = STG_E_READFAULT;
    if (result != S_OK)
    {
        throw std::runtime_error{"CStringUtilities::ReadFromStream: Failed reading from stream. HRESULT=" +
                                 std::to_string(result)};
    }
}

std::wstring RoomForBytes(std::uint32_t bytes)
{
    try
    {
        return std::wstring(bytes / sizeof(wchar_t) + bytes % sizeof(wchar_t), L'\0');
    }
    catch (const std::exception&)
    {
        throw std::runtime_error{"CStringUtilities::ReadFromStream: Out of memory"};
    }
}

} // namespace

std::wstring CStringUtilities::Replace(std::wstring_view text, std::wstring_view token, std::wstring_view replacement)
{
    std::wstring result{text};
    if (const auto position = text.find(token); position != text.npos)
        result.replace(position, token.size(), replacement);
    return result;
}

bool CStringUtilities::Equals(std::wstring_view a, std::wstring_view b, bool ignoreCase)
{
    if (a.size() != b.size())
        return false;
    return a.empty() || (ignoreCase ? _wcsnicmp : std::wcsncmp)(a.data(), b.data(), a.size()) == 0;
}

std::wstring CStringUtilities::BeforeFirst(std::wstring_view text, std::wstring_view separator)
{
    return std::wstring{text.substr(0, text.find(separator))};
}

std::wstring CStringUtilities::AfterLast(std::wstring_view text, std::wstring_view separator)
{
    const auto position = text.rfind(separator);
    return std::wstring{position < text.size() ? text.substr(position + 1) : text};
}

std::wstring CStringUtilities::Substring(std::wstring_view text, unsigned start, unsigned length)
{
    if (start > text.size() || length > text.size() - start)
        return {};
    return std::wstring{text.substr(start, length)};
}

bool CStringUtilities::IsWhitespace(wchar_t unit)
{
    return Whitespace.find(unit) != Whitespace.npos;
}

std::wstring CStringUtilities::TrimLeft(std::wstring_view text)
{
    return {std::ranges::find_if_not(text, IsWhitespace), text.end()};
}

std::wstring CStringUtilities::TrimRight(std::wstring_view text)
{
    return {text.begin(), std::find_if_not(text.rbegin(), text.rend(), IsWhitespace).base()};
}

std::wstring CStringUtilities::Trim(std::wstring_view text)
{
    return TrimLeft(TrimRight(text));
}

void CStringUtilities::Split(std::wstring_view text, std::vector<std::wstring>& parts, std::wstring_view separators)
{
    for (std::size_t end; (end = text.find_first_of(separators)) != text.npos; text.remove_prefix(end + 1))
        parts.emplace_back(text.substr(0, end));
    parts.emplace_back(text);
}

std::wstring CStringUtilities::Join(std::wstring_view first, std::wstring_view second, std::wstring_view separator)
{
    if (first.ends_with(separator))
        first.remove_suffix(separator.size());
    if (second.starts_with(separator))
        second.remove_prefix(separator.size());
    return std::wstring{first}.append(separator).append(second);
}

std::wstring CStringUtilities::ToLower(std::wstring_view text)
{
    std::wstring result{text};
    CharLowerBuffW(result.data(), static_cast<DWORD>(result.size()));
    return result;
}

std::wstring CStringUtilities::ToUpper(std::wstring_view text)
{
    std::wstring result{text};
    CharUpperBuffW(result.data(), static_cast<DWORD>(result.size()));
    return result;
}

std::wstring& CStringUtilities::AppendNumber(std::wstring& text, long number)
{
    return text += std::to_wstring(number);
}

void CStringUtilities::WriteToStream(std::wstring_view text, IStream* stream)
{
    if (!stream)
        throw std::invalid_argument{"CStringUtilities::WriteToStream: Stream is null"};

    const std::uint32_t bytes = ByteLength(text);
    Write(*stream, &bytes, sizeof bytes);
    if (bytes != 0)
        Write(*stream, text.data(), bytes);
}

std::wstring CStringUtilities::ReadFromStream(IStream* stream)
{
    if (!stream)
        throw std::invalid_argument{"CStringUtilities::ReadFromStream: Stream is null"};

    std::uint32_t bytes = 0;
    Read(*stream, &bytes, sizeof bytes);
    std::wstring text = RoomForBytes(bytes);
    if (bytes != 0)
        Read(*stream, text.data(), bytes);
    text.resize(bytes / sizeof(wchar_t)); // An odd count ends in half a unit.
    return text;
}

} // namespace zelvan
