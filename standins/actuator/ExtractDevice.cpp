#include "standins/actuator/ExtractDevice.h"

#include "framework/core/dtm/DtmCodes.h"
#include "standins/actuator/SimulatedDevice.h"

#include <cstdio>
#include <cwchar>
#include <memory>

namespace zelvan::standins
{
namespace
{

constexpr UINT ProgressInterval = 100; // milliseconds
constexpr int ProgressSteps = 40;      // so an upload takes four seconds
constexpr int ProgressEnd = 254;
constexpr UINT ResetDuration = 1500; // milliseconds

std::wstring Formatted(const wchar_t* format, auto... arguments)
{
    wchar_t line[256];
    std::swprintf(line, std::size(line), format, arguments...);
    return line;
}

std::wstring DataloggerListing(std::wstring_view path)
{
    const XmlNode datalogger = EmbeddedDocument(L"DataloggerRecords").Select(L"/Datalogger");
    const std::vector<XmlNode> entries = datalogger.SelectAll(L"Entry");
    const auto read = [](const XmlNode& node, const wchar_t* name) { return node.Attribute(name, L""); };

    std::wstring listing = L"Zelvan ZA 250 rotary actuator: datalogger\r\n";
    listing += L"File: " + std::wstring{path} + L"\r\n";
    listing += L"Serial number: " + read(datalogger, L"serialNumber") + L"    Firmware: " +
               read(datalogger, L"firmware") + L"    Entries: " + std::to_wstring(entries.size()) + L"\r\n\r\n";
    listing += Formatted(L"%4ls  %-10ls  %-8ls  %-28ls %9ls %7ls %6ls\r\n", L"No.", L"Date", L"Time", L"Event",
                         L"Position", L"Torque", L"Temp.");
    for (size_t index = 0; index < entries.size(); ++index)
    {
        const XmlNode& entry = entries[index];
        listing += Formatted(L"%4zu  %-10ls  %-8ls  %-28ls %7ls %% %5ls %% %3ls C\r\n", index + 1,
                             read(entry, L"date").c_str(), read(entry, L"time").c_str(), read(entry, L"event").c_str(),
                             read(entry, L"position").c_str(), read(entry, L"torque").c_str(),
                             read(entry, L"temperature").c_str());
    }
    return listing;
}

// An EEPROM image as rows of sixteen bytes. Its content is made up, but the same each time.
std::wstring EepromListing(std::wstring_view path)
{
    std::wstring listing = L"Zelvan ZA 250 rotary actuator: EEPROM\r\nFile: " + std::wstring{path} + L"\r\n\r\n";
    unsigned state = 0x2291;
    for (unsigned address = 0; address < 0x100; address += 16)
    {
        listing += Formatted(L"%04X ", address);
        for (int column = 0; column < 16; ++column)
        {
            state = state * 1103515245 + 12345;
            listing += Formatted(L" %02X", (state >> 16) & 0xFF);
        }
        listing += L"\r\n";
    }
    return listing;
}

bool IsEepromFile(std::wstring_view path)
{
    return path.size() >= 4 && _wcsicmp(std::wstring{path.substr(path.size() - 4)}.c_str(), L".ucf") == 0;
}

// Writes what a real upload would: the device's records, here as their listing.
bool WriteDataloggerFile(const std::wstring& path)
{
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file{_wfopen(path.c_str(), L"wb"), std::fclose};
    if (!file)
        return false;
    const std::wstring listing = DataloggerListing(path);
    const int size =
        WideCharToMultiByte(CP_UTF8, 0, listing.data(), static_cast<int>(listing.size()), nullptr, 0, nullptr, nullptr);
    std::string bytes(size, '\0');
    WideCharToMultiByte(CP_UTF8, 0, listing.data(), static_cast<int>(listing.size()), bytes.data(), size, nullptr,
                        nullptr);
    return std::fwrite(bytes.data(), 1, bytes.size(), file.get()) == bytes.size() && std::fflush(file.get()) == 0;
}

// Uploads and resets run on timers of the user-interface thread, and end with a notification.
class Datalogger
{
public:
    explicit Datalogger(StandInDtm& dtm) : m_dtm{dtm} {}

    bool StartUpload(const std::wstring& path)
    {
        if (IsBusy() || path.empty())
            return false;
        m_path = path;
        m_step = 0;
        m_cancelling = false;
        m_upload = std::make_unique<Ticker>(ProgressInterval, [this] { OnUploadTick(); });
        return true;
    }

    // The cancellation ends the upload on its next tick, after the page has shown that it is under way.
    bool CancelUpload()
    {
        m_cancelling = m_upload != nullptr;
        return m_cancelling;
    }

    bool Reset()
    {
        if (IsBusy())
            return false;
        m_reset = std::make_unique<Ticker>(ResetDuration, [this] {
            m_reset.reset();
            m_dtm.Notify(NOTIFY_RESET_SUCCEEDED);
        });
        return true;
    }

    bool IsUploading() const { return m_upload != nullptr; }

private:
    bool IsBusy() const { return m_upload || m_reset; }

    void OnUploadTick()
    {
        if (m_cancelling)
            return EndUpload(NOTIFY_UPLOAD_CANCELLED, {});
        ++m_step;
        m_dtm.Notify(NOTIFY_UPLOAD_PROGRESS, std::to_wstring(m_step * ProgressEnd / ProgressSteps));
        if (m_step == ProgressSteps)
        {
            if (WriteDataloggerFile(m_path))
                EndUpload(NOTIFY_UPLOAD_SUCCEEDED, m_path);
            else
                EndUpload(NOTIFY_UPLOAD_FAILED, {});
        }
    }

    void EndUpload(ENotification end, const std::wstring& text)
    {
        m_upload.reset();
        m_dtm.Notify(end, text);
    }

    StandInDtm& m_dtm;
    std::unique_ptr<Ticker> m_upload, m_reset;
    std::wstring m_path;
    int m_step = 0;
    bool m_cancelling = false;
};

} // namespace

void SimulateExtract(StandInDtm& dtm)
{
    SimulateActuator(dtm);
    AddTexts(dtm, L"ExtractTexts");

    const auto datalogger = std::make_shared<Datalogger>(dtm);
    dtm.answers.startUpload = [datalogger](const std::wstring& path) { return datalogger->StartUpload(path); };
    dtm.answers.cancelUpload = [datalogger] { return datalogger->CancelUpload(); };
    dtm.answers.isUploadRunning = [datalogger] { return datalogger->IsUploading(); };
    dtm.answers.resetDatalogger = [datalogger] { return datalogger->Reset(); };
    dtm.answers.getFileText = [](const std::wstring& path) {
        return IsEepromFile(path) ? EepromListing(path) : DataloggerListing(path);
    };
}

void SimulateFileView(StandInDtm& dtm)
{
    SimulateExtract(dtm);
}

} // namespace zelvan::standins
