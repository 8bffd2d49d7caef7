#pragma once

#include "framework/core/dtm/Dtm.h"
#include "framework/core/text/ITextResource.h"

namespace zelvan
{

// The one text source of a user interface. The DTM answers "##" and the key for a key that it does not know, and so
// does a provider that has no DTM.
class CTextProvider : public ITextResource
{
public:
    // With both connected only the first is asked.
    void SetTextSource(DtmUIContext context) { m_context = std::move(context); }
    void SetTextSource2(DtmUIContext2 context) { m_context2 = std::move(context); }

    std::wstring GetText(std::wstring_view key) const override;
    // Falls back on English where the DTM does not know the text.
    std::wstring GetTextById(ETextId id) const override;
    // For what may be a key or already a text.
    std::wstring GetTextOrKey(std::wstring_view key) const;

private:
    // Answers whether the DTM knows the key.
    bool Lookup(std::wstring_view key, std::wstring& text) const;
    static std::wstring GetDefaultText(ETextId id);

    DtmUIContext m_context;
    DtmUIContext2 m_context2;
};

} // namespace zelvan
