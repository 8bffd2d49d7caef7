/*
 * Supplies what the simulated actuators share: XML documents and texts from the module's
 * resources, the device's identity, and timers that run an action from the thread's message loop.
 * EmbeddedDocument feeds the other loaders, which copy its content into the DTM's texts,
 * properties and info. Tickers find their way back from the system's timer callback through one
 * map, keyed by timer id.
 */
#include "standins/actuator/SimulatedDevice.h"

#include "framework/core/util/GlobalUtilities.h"
#include "platform/win/ThisModule.h"

#include <map>

namespace zelvan::standins
{
namespace
{

std::wstring FromUtf8(std::string_view bytes)
{
    // The conversion would keep a byte order mark as a character in front of the XML.
    if (bytes.starts_with("\xEF\xBB\xBF"))
        bytes.remove_prefix(3);
    const int size = static_cast<int>(bytes.size());
    // The first call only measures. As the size is given explicitly, no terminator is counted or
    // written.
    std::wstring text(MultiByteToWideChar(CP_UTF8, 0, bytes.data(), size, nullptr, 0), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, bytes.data(), size, text.data(), static_cast<int>(text.size()));
    return text;
}

std::map<UINT_PTR, Ticker*>& Tickers()
{
    static std::map<UINT_PTR, Ticker*> tickers;
    return tickers;
}

} // namespace

XmlNode EmbeddedDocument(std::wstring_view name)
{
    const HRSRC resource = FindResourceW(ThisModule(), std::wstring{name}.c_str(), L"XML");
    const HGLOBAL loaded = resource ? LoadResource(ThisModule(), resource) : nullptr;
    if (!loaded)
        throw ComError{HRESULT_FROM_WIN32(ERROR_RESOURCE_NAME_NOT_FOUND)};
    const std::string_view bytes{static_cast<const char*>(LockResource(loaded)),
                                 SizeofResource(ThisModule(), resource)};
    XmlNode document = XmlNode::Parse(FromUtf8(bytes));
    if (!document)
        throw ComError{E_INVALIDARG};
    return document;
}

void AddTexts(StandInDtm& dtm, std::wstring_view documentName)
{
    // A key that is already there gets the new text, so a document added later overrides an
    // earlier one.
    for (const XmlNode& text : EmbeddedDocument(documentName).SelectAll(L"/Texts/Text"))
        dtm.texts[text.Attribute(L"key", L"")] = text.Text();
}

std::wstring PicturePath(std::wstring_view drawing)
{
    return CGlobalUtilities::GetModuleDirectory(nullptr) + std::wstring{drawing} + L".bmp";
}

DeviceIdentity Identity()
{
    const XmlNode device = EmbeddedDocument(L"Identification").Select(L"/Identification/Device");
    return {.name = device.Attribute(L"name", L""),
            .tag = device.Attribute(L"tag", L""),
            .serialNumber = device.Attribute(L"serialNumber", L""),
            .firmware = device.Attribute(L"firmware", L"")};
}

void SimulateActuator(StandInDtm& dtm)
{
    AddTexts(dtm, L"CommonTexts");
    const std::wstring name = Identity().name;
    dtm.texts[L"DEVICE_NAME"] = name;
    dtm.properties[L"DeviceName"] = Variant{name};
    const XmlNode identification = EmbeddedDocument(L"Identification");
    dtm.info = identification.Select(L"/Identification/DTMInfo").Xml();
    // These come after DeviceName is set, so a Property element of that name would replace it.
    for (const XmlNode& property : identification.SelectAll(L"/Identification/Property"))
    {
        const std::optional<std::wstring> picture = property.Attribute(L"picture");
        dtm.properties[property.Attribute(L"name", L"")] = Variant{picture ? PicturePath(*picture) : property.Text()};
    }
}

// Without a window the system chooses the timer id, and the callback gets nothing else to identify
// the ticker. It repeats until destroyed.
Ticker::Ticker(UINT interval, std::function<void()> tick)
    : m_id{SetTimer(nullptr, 0, interval, OnTimer)}, m_tick{std::move(tick)}
{
    Tickers()[m_id] = this;
}

Ticker::~Ticker()
{
    // A timer message already queued survives KillTimer; with the entry erased, OnTimer ignores
    // it.
    KillTimer(nullptr, m_id);
    Tickers().erase(m_id);
}

void CALLBACK Ticker::OnTimer(HWND, UINT, UINT_PTR id, DWORD)
{
    // A copy, since the action may destroy its ticker.
    if (const auto found = Tickers().find(id); found != Tickers().end())
        std::function<void()>{found->second->m_tick}();
}

} // namespace zelvan::standins
