#pragma once

#include "framework/core/util/XmlNode.h"

namespace zelvan
{

// The DTM information XML, as GetDtmInfo answers it and NOTIFY_DTM_INFO carries it. A notification holds only what has
// changed; what is missing reads as empty. Reading from a text that is no XML is a ComError.
class DtmInformation
{
public:
    explicit DtmInformation(std::wstring_view xml) : m_document{XmlNode::Parse(xml)} {}
    // What GetDtmInfo answered. An answer that is not XML, an empty one included, tells nothing: every reading is
    // empty, and the device counts as offline.
    static DtmInformation FromAnswer(std::wstring_view xml);

    // These two are text keys.
    std::wstring Name() const { return Read(L"//@name"); }
    std::wstring DeviceDescription() const { return Read(L"//@deviceDescription"); }

    std::wstring State() const { return Read(L"//@state"); }
    std::wstring DataSetState() const { return Read(L"//@dataSetState"); }
    std::wstring UserLevel() const { return Read(L"//@userLevel"); }
    std::optional<bool> PrivateDialogEnabled() const;
    bool LanguageChanged() const { return Read(L"/DTMInfo/@languageChanged") == L"1"; }

private:
    std::wstring Read(std::wstring_view expression) const;

    XmlNode m_document;
};

} // namespace zelvan
