#pragma once

#include <ole2.h>

#include <string>
#include <string_view>
#include <vector>

namespace zelvan
{

class CStringUtilities
{
public:
    CStringUtilities() = delete;

    // Replaces the first occurrence only.
    static std::wstring Replace(std::wstring_view text, std::wstring_view token, std::wstring_view replacement);

    static bool Equals(std::wstring_view a, std::wstring_view b, bool ignoreCase);
    static bool Contains(std::wstring_view text, std::wstring_view token) { return text.find(token) != text.npos; }
    static bool StartsWith(std::wstring_view text, std::wstring_view token) { return text.starts_with(token); }
    static bool EndsWith(std::wstring_view text, std::wstring_view token) { return text.ends_with(token); }

    // Both answer the whole text when the separator does not occur. AfterLast drops only its first character.
    static std::wstring BeforeFirst(std::wstring_view text, std::wstring_view separator);
    static std::wstring AfterLast(std::wstring_view text, std::wstring_view separator);
    // Empty unless the text holds the whole range.
    static std::wstring Substring(std::wstring_view text, unsigned start, unsigned length);

    // White space is tab, line feed, carriage return and space, and nothing else.
    static bool IsWhitespace(wchar_t unit);
    static std::wstring TrimLeft(std::wstring_view text);
    static std::wstring TrimRight(std::wstring_view text);
    static std::wstring Trim(std::wstring_view text);

    // Appends the parts between any of the separator characters, the empty ones too.
    static void Split(std::wstring_view text, std::vector<std::wstring>& parts, std::wstring_view separators);
    // Leaves one separator between the two, whether they bring one along or not.
    static std::wstring Join(std::wstring_view first, std::wstring_view second, std::wstring_view separator);

    static std::wstring ToLower(std::wstring_view text);
    static std::wstring ToUpper(std::wstring_view text);

    static std::wstring& AppendText(std::wstring& text, const wchar_t* more) { return more ? text += more : text; }
    static std::wstring& AppendString(std::wstring& text, std::wstring_view more) { return text += more; }
    static std::wstring& AppendNumber(std::wstring& text, long number);

    static unsigned ByteLength(std::wstring_view text) { return static_cast<unsigned>(text.size() * sizeof(wchar_t)); }

    // In a stream a text is its length in bytes (4 bytes, little-endian) and its UTF-16 units. A null stream is a
    // std::invalid_argument; one that fails, or moves fewer bytes than asked, a std::runtime_error.
    static void WriteToStream(std::wstring_view text, IStream* stream);
    static std::wstring ReadFromStream(IStream* stream);
};

} // namespace zelvan
