#pragma once

#include <windows.h>

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace zelvan
{

// Registry entries, written in the usual script notation as far as our servers need it:
//
//     HKCR { NoRemove CLSID { ForceRemove {...} = s 'default value' { val Name = s '%KEY%'  Subkey } } }
//
// Tokens are set apart by white space. A NoRemove key survives Unregister. A ForceRemove key is removed with all that
// is below it, also before Register writes it. Any other key is removed unless somebody else's subkeys remain in it.
// Every failure is a ComError.
class RegistryScript
{
public:
    using Replacements = std::map<std::wstring, std::wstring, std::less<>>;

    // What replaces a %KEY% is plain text, whatever characters it holds.
    RegistryScript(std::wstring_view script, const Replacements& replacements);

    // From this module's REGISTRY resource, which is ASCII.
    static RegistryScript FromResource(WORD id, const Replacements& replacements);

    void Register() const;
    void Unregister() const;

private:
    enum class Removal
    {
        Never,
        WhenEmpty,
        Always,
    };

    struct Key
    {
        std::wstring name;
        Removal removal = Removal::WhenEmpty;
        // The default value has the empty name.
        std::map<std::wstring, std::wstring> values;
        std::vector<Key> subkeys;
    };

    class Parser;

    static void Write(HKEY parent, const Key& key);
    static void Remove(HKEY parent, const Key& key);

    Key m_classesRoot;
};

} // namespace zelvan
