#include "platform/com/RegistryScript.h"

#include "platform/com/ComError.h"
#include "platform/win/Handle.h"
#include "platform/win/ThisModule.h"

#include <algorithm>

namespace zelvan
{
namespace
{

constexpr std::wstring_view WhiteSpace = L" \t\r\n";

void Require(bool isWellFormed)
{
    if (!isWellFormed)
        throw ComError{HRESULT_FROM_WIN32(ERROR_INVALID_DATA)};
}

void Check(LSTATUS status)
{
    ThrowIfFailed(HRESULT_FROM_WIN32(status));
}

void CheckUnlessAbsent(LSTATUS status)
{
    if (status != ERROR_FILE_NOT_FOUND)
        Check(status);
}

bool HasSubkeys(HKEY key)
{
    DWORD count = 0;
    Check(RegQueryInfoKeyW(key, nullptr, nullptr, nullptr, &count, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                           nullptr));
    return count > 0;
}

} // namespace

class RegistryScript::Parser
{
public:
    Parser(std::wstring_view script, const Replacements& replacements) : m_rest{script}, m_replacements{replacements} {}

    Key ParseScript()
    {
        Key root = ParseKey();
        Require(root.name == L"HKCR" && NextToken().empty());
        return root;
    }

private:
    Key ParseKey()
    {
        Key key;
        if (Accept(L"NoRemove"))
            key.removal = Removal::Never;
        else if (Accept(L"ForceRemove"))
            key.removal = Removal::Always;
        key.name = ParseText();
        // The empty name would stand for the parent key, and remove that.
        Require(!key.name.empty());
        if (Accept(L"="))
            key.values[L""] = ParseValue();
        if (Accept(L"{"))
        {
            while (!Accept(L"}"))
                ParseMember(key);
        }
        return key;
    }

    void ParseMember(Key& key)
    {
        if (!Accept(L"val"))
            return key.subkeys.push_back(ParseKey());

        const std::wstring name = ParseText();
        Require(Accept(L"="));
        key.values[name] = ParseValue();
    }

    std::wstring ParseValue()
    {
        Require(Accept(L"s"));
        return ParseText();
    }

    std::wstring ParseText()
    {
        const std::wstring_view token = NextToken();
        Require(!token.empty());
        m_rest.remove_prefix(token.size());
        return Replaced(token.starts_with(L'\'') ? token.substr(1, token.size() - 2) : token);
    }

    std::wstring Replaced(std::wstring_view text) const
    {
        const size_t start = text.find(L'%');
        if (start == text.npos)
            return std::wstring{text};

        const size_t end = text.find(L'%', start + 1);
        Require(end != text.npos);
        const auto replacement = m_replacements.find(text.substr(start + 1, end - start - 1));
        Require(replacement != m_replacements.end());
        return std::wstring{text.substr(0, start)} + replacement->second + Replaced(text.substr(end + 1));
    }

    bool Accept(std::wstring_view word)
    {
        const bool isNext = NextToken() == word;
        if (isNext)
            m_rest.remove_prefix(word.size());
        return isNext;
    }

    // Skips white space, but not the token. Empty at the end of the script.
    std::wstring_view NextToken()
    {
        m_rest.remove_prefix(std::min(m_rest.find_first_not_of(WhiteSpace), m_rest.size()));
        if (!m_rest.starts_with(L'\''))
            return m_rest.substr(0, m_rest.find_first_of(WhiteSpace));

        const size_t closingQuote = m_rest.find(L'\'', 1);
        Require(closingQuote != m_rest.npos);
        return m_rest.substr(0, closingQuote + 1);
    }

    std::wstring_view m_rest;
    const Replacements& m_replacements;
};

RegistryScript::RegistryScript(std::wstring_view script, const Replacements& replacements)
    : m_classesRoot{Parser{script, replacements}.ParseScript()}
{
}

RegistryScript RegistryScript::FromResource(WORD id, const Replacements& replacements)
{
    const HRSRC resource = FindResourceW(ThisModule(), MAKEINTRESOURCEW(id), L"REGISTRY");
    if (!resource)
        throw ComError{HRESULT_FROM_WIN32(ERROR_RESOURCE_NAME_NOT_FOUND)};
    const auto* text = static_cast<const char*>(LockResource(LoadResource(ThisModule(), resource)));
    return {std::wstring(text, text + SizeofResource(ThisModule(), resource)), replacements};
}

void RegistryScript::Register() const
{
    for (const Key& key : m_classesRoot.subkeys)
        Write(HKEY_CLASSES_ROOT, key);
}

void RegistryScript::Unregister() const
{
    for (const Key& key : m_classesRoot.subkeys)
        Remove(HKEY_CLASSES_ROOT, key);
}

void RegistryScript::Write(HKEY parent, const Key& key)
{
    if (key.removal == Removal::Always)
        Remove(parent, key);

    HKEY created = nullptr;
    Check(RegCreateKeyExW(parent, key.name.c_str(), 0, nullptr, 0, KEY_READ | KEY_WRITE, nullptr, &created, nullptr));
    const UniqueRegistryKey handle{created};
    for (const auto& [name, text] : key.values)
    {
        const auto size = static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t));
        Check(RegSetValueExW(handle.get(), name.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()), size));
    }
    for (const Key& subkey : key.subkeys)
        Write(handle.get(), subkey);
}

void RegistryScript::Remove(HKEY parent, const Key& key)
{
    if (key.removal == Removal::Always)
        return CheckUnlessAbsent(RegDeleteTreeW(parent, key.name.c_str()));

    HKEY opened = nullptr;
    CheckUnlessAbsent(RegOpenKeyExW(parent, key.name.c_str(), 0, KEY_READ | KEY_WRITE, &opened));
    const UniqueRegistryKey handle{opened};
    if (!handle)
        return;

    for (const Key& subkey : key.subkeys)
        Remove(handle.get(), subkey);
    for (const auto& [name, text] : key.values)
        CheckUnlessAbsent(RegDeleteValueW(handle.get(), name.c_str()));
    if (key.removal == Removal::WhenEmpty && !HasSubkeys(handle.get()))
        Check(RegDeleteKeyW(parent, key.name.c_str()));
}

} // namespace zelvan
