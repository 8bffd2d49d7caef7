// What the simulated devices share: texts, pictures, identification, and the documents embedded in this library.
#pragma once

#include "framework/core/util/XmlNode.h"
#include "standins/dtm/StandInDtm.h"

#include <functional>
#include <string_view>

namespace zelvan::standins
{

// The embedded document of that file name without its ending, such as "ExtractTexts". Throws a ComError when there is
// none, or when it is not well-formed.
XmlNode EmbeddedDocument(std::wstring_view name);

// Adds the texts of an embedded document of <Texts><Text key='...'>text</Text>...</Texts>.
void AddTexts(StandInDtm& dtm, std::wstring_view documentName);

// The file of a picture that the build puts beside the program, by the name of its drawing.
std::wstring PicturePath(std::wstring_view drawing);

// Who the device is. Its pages, its files and its identification all show these, so that it is one device.
struct DeviceIdentity
{
    std::wstring name;
    std::wstring tag;
    std::wstring serialNumber;
    std::wstring firmware;
};
DeviceIdentity Identity();

// What every simulated device answers: the framework's texts, the identification properties and the DTM information.
void SimulateActuator(StandInDtm& dtm);

// Runs an action on every tick of a timer of the calling thread until it is destroyed. It needs a message loop.
class Ticker
{
public:
    Ticker(UINT interval, std::function<void()> tick);
    ~Ticker();
    Ticker(const Ticker&) = delete;
    Ticker& operator=(const Ticker&) = delete;

private:
    static void CALLBACK OnTimer(HWND, UINT, UINT_PTR id, DWORD);

    UINT_PTR m_id;
    std::function<void()> m_tick;
};

} // namespace zelvan::standins
