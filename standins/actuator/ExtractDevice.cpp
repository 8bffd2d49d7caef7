#include "standins/actuator/ExtractDevice.h"

#include "framework/core/dtm/DtmCodes.h"
#include "standins/actuator/SimulatedDevice.h"

#include <charconv>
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

// An EEPROM image is a first line of its own and then one line per row of sixteen bytes: the row's address and its
// bytes, in hexadecimal. The device keeps its identity at fixed places, each field filled up with zero bytes.
constexpr std::wstring_view EepromHeading = L"Zelvan EEPROM image";
constexpr size_t EepromRowSize = 16;
constexpr size_t EepromSize = 0x80;
struct EepromField
{
    const wchar_t* label;
    std::wstring DeviceIdentity::*value;
    size_t address;
    size_t size;
};
constexpr EepromField EepromFields[] = {
    {L"Device", &DeviceIdentity::name, 0x00, 0x20},
    {L"Tag", &DeviceIdentity::tag, 0x20, 0x20},
    {L"Serial number", &DeviceIdentity::serialNumber, 0x40, 0x10},
    {L"Firmware", &DeviceIdentity::firmware, 0x50, 0x10},
};
// Far larger than any image, so that a large file is refused without reading it all.
constexpr size_t LargestImageFile = 0x10000;

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

std::wstring Formatted(const wchar_t* format, auto... arguments)
{
    wchar_t line[256];
    std::swprintf(line, std::size(line), format, arguments...);
    return line;
}

std::wstring FileName(const std::wstring& path)
{
    return path.substr(path.find_last_of(L"\\/") + 1);
}

bool HasEnding(std::wstring_view path, std::wstring_view ending)
{
    return path.size() >= ending.size() &&
           _wcsicmp(std::wstring{path.substr(path.size() - ending.size())}.c_str(), std::wstring{ending}.c_str()) == 0;
}

bool WriteFile(const std::wstring& path, std::wstring_view text)
{
    const File file{_wfopen(path.c_str(), L"wb"), std::fclose};
    if (!file)
        return false;
    const int length = static_cast<int>(text.size());
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), length, nullptr, 0, nullptr, nullptr);
    std::string bytes(size, '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), length, bytes.data(), size, nullptr, nullptr);
    return std::fwrite(bytes.data(), 1, bytes.size(), file.get()) == bytes.size() && std::fflush(file.get()) == 0;
}

// At most that many bytes, so that whoever needs fewer can tell a longer file; nothing when the file cannot be read.
std::optional<std::string> ReadFile(const std::wstring& path, size_t most)
{
    const File file{_wfopen(path.c_str(), L"rb"), std::fclose};
    if (!file)
        return std::nullopt;
    std::string bytes(most, '\0');
    bytes.resize(std::fread(bytes.data(), 1, most, file.get()));
    return bytes;
}

// A datalogger file is the document of the device's records, under the identity of the device it came from.
std::wstring DataloggerDocument(const XmlNode& records)
{
    const DeviceIdentity identity = Identity();
    const XmlNode document = XmlNode::Parse(L"<Datalogger/>");
    const XmlNode datalogger = document.Select(L"/Datalogger");
    datalogger.SetAttribute(L"device", identity.name);
    datalogger.SetAttribute(L"tag", identity.tag);
    datalogger.SetAttribute(L"serialNumber", identity.serialNumber);
    datalogger.SetAttribute(L"firmware", identity.firmware);
    for (const XmlNode& entry : records.SelectAll(L"/Datalogger/Entry"))
        datalogger.AppendChild(entry.Clone());
    return document.Xml();
}

// The page shows the file's path above its text, so the listing leaves it out.
//
// The page's font is proportional, so the columns start at the tab stops of its text box, one every eight average
// characters. Each cell of the first columns is well narrower than that, so that one tab ends it whatever the font;
// the units go above them for that. Date and time are wider, but as wide in every row, so the events after them line
// up as well, and the heading over both is the last.
std::wstring DataloggerListing(const XmlNode& datalogger)
{
    const std::vector<XmlNode> entries = datalogger.SelectAll(L"Entry");
    const auto read = [](const XmlNode& node, const wchar_t* name) { return node.Attribute(name, L""); };

    std::wstring listing = read(datalogger, L"device") + L": datalogger\r\n";
    listing += L"Tag: " + read(datalogger, L"tag") + L"\tSerial number: " + read(datalogger, L"serialNumber") +
               L"\tFirmware: " + read(datalogger, L"firmware") + L"\tEntries: " + std::to_wstring(entries.size()) +
               L"\r\n\r\n";
    listing += L"Position and torque in percent, temperature in degrees Celsius\r\n";
    listing += L"No.\tPosition\tTorque\tTemp.\tDate and time, event\r\n";
    for (size_t index = 0; index < entries.size(); ++index)
    {
        const XmlNode& entry = entries[index];
        listing += std::to_wstring(index + 1) + L"\t" + read(entry, L"position") + L"\t" + read(entry, L"torque") +
                   L"\t" + read(entry, L"temperature") + L"\t" + read(entry, L"date") + L" " + read(entry, L"time") +
                   L"\t" + read(entry, L"event") + L"\r\n";
    }
    return listing;
}

// " 5A 41 ...": the bytes of a row in hexadecimal.
std::wstring HexadecimalBytes(std::string_view row)
{
    std::wstring text;
    for (const char byte : row)
        text += Formatted(L" %02X", static_cast<unsigned char>(byte));
    return text;
}

std::wstring EepromImage()
{
    const DeviceIdentity identity = Identity();
    std::string bytes(EepromSize, '\xFF');
    for (const EepromField& field : EepromFields)
    {
        const std::wstring& value = identity.*field.value;
        for (size_t index = 0; index < field.size; ++index)
        {
            const wchar_t character = index < value.size() ? value[index] : L'\0';
            bytes[field.address + index] = character < 0x80 ? static_cast<char>(character) : '?';
        }
    }
    std::wstring image = std::wstring{EepromHeading} + L"\r\n";
    for (size_t address = 0; address < bytes.size(); address += EepromRowSize)
        image += Formatted(L"%04zX", address) + HexadecimalBytes(bytes.substr(address, EepromRowSize)) + L"\r\n";
    return image;
}

// The number that the hexadecimal digits spell, or nothing when they are not all digits.
std::optional<unsigned> Hexadecimal(std::string_view digits)
{
    unsigned value = 0;
    const char* const end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, value, 16);
    return error == std::errc{} && stop == end ? std::optional{value} : std::nullopt;
}

// The bytes of an image, or nothing when the text is not exactly one as EepromImage writes it.
std::optional<std::string> EepromBytes(std::string_view text)
{
    constexpr size_t RowLength = 4 + 3 * EepromRowSize; // "0010 5A 41 ..."
    const std::string heading{EepromHeading.begin(), EepromHeading.end()};
    if (!text.starts_with(heading + "\r\n"))
        return std::nullopt;
    text.remove_prefix(heading.size() + 2);

    std::string bytes;
    while (!text.empty())
    {
        const std::string_view row = text.substr(0, RowLength);
        if (text.size() < RowLength + 2 || text.substr(RowLength, 2) != "\r\n" ||
            Hexadecimal(row.substr(0, 4)) != bytes.size())
            return std::nullopt;
        for (size_t column = 4; column < RowLength; column += 3)
        {
            const std::optional<unsigned> byte = Hexadecimal(row.substr(column + 1, 2));
            if (row[column] != ' ' || !byte)
                return std::nullopt;
            bytes += static_cast<char>(*byte);
        }
        text.remove_prefix(RowLength + 2);
    }
    return bytes.size() == EepromSize ? std::optional{bytes} : std::nullopt;
}

// The fields one to a line, then the rows: the address, the bytes in pairs, each pair at a tab stop of its own as the
// datalogger's columns are, and what of them is printable.
std::wstring EepromListing(const std::string& bytes)
{
    const auto text = [&](size_t address, size_t size) {
        std::wstring field;
        for (size_t index = address; index < address + size && bytes[index] != '\0'; ++index)
            field += static_cast<wchar_t>(static_cast<unsigned char>(bytes[index]));
        return field;
    };
    std::wstring listing = text(EepromFields[0].address, EepromFields[0].size) + L": EEPROM image\r\n\r\n";
    for (const EepromField& field : EepromFields)
        listing += std::wstring{field.label} + L": " + text(field.address, field.size) + L"\r\n";
    listing += L"\r\n";
    for (size_t address = 0; address < bytes.size(); address += EepromRowSize)
    {
        const std::string row = bytes.substr(address, EepromRowSize);
        std::wstring printable;
        for (const char byte : row)
            printable += byte >= 0x20 && byte < 0x7F ? static_cast<wchar_t>(byte) : L'.';
        listing += Formatted(L"%04zX", address);
        for (size_t pair = 0; pair + 1 < row.size(); pair += 2)
            listing += Formatted(L"\t%02X %02X", static_cast<unsigned char>(row[pair]),
                                 static_cast<unsigned char>(row[pair + 1]));
        listing += L"\t" + printable + L"\r\n";
    }
    return listing;
}

// Reads what this actuator wrote, whatever the file is called; refuses anything else.
StandInDtm::FileText ReadDeviceFile(const std::wstring& path)
{
    const std::optional<std::string> start = ReadFile(path, LargestImageFile);
    if (!start)
        return {L"The file " + FileName(path) + L" cannot be opened.", false};
    if (const std::optional<std::string> image = EepromBytes(*start))
        return EepromListing(*image);
    if (const XmlNode document = XmlNode::Load(path))
    {
        if (const XmlNode datalogger = document.Select(L"/Datalogger"))
            return DataloggerListing(datalogger);
    }
    return {FileName(path) +
                L" is neither a datalogger file nor an EEPROM image of this actuator, so it cannot be shown.",
            false};
}

// Uploads and resets run on timers of the user-interface thread, and end with a notification.
class Datalogger
{
public:
    explicit Datalogger(StandInDtm& dtm) : m_dtm{dtm}, m_records{EmbeddedDocument(L"DataloggerRecords")} {}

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

    // The records are gone once the reset has ended.
    bool Reset()
    {
        if (IsBusy())
            return false;
        m_reset = std::make_unique<Ticker>(ResetDuration, [this] {
            m_reset.reset();
            for (const XmlNode& entry : m_records.SelectAll(L"/Datalogger/Entry"))
                m_records.Select(L"/Datalogger").RemoveChild(entry);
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
            // A file named as an EEPROM image gets the device's image, so that there is one to open.
            const std::wstring content = HasEnding(m_path, L".ucf") ? EepromImage() : DataloggerDocument(m_records);
            if (WriteFile(m_path, content))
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
    XmlNode m_records;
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
    dtm.answers.getFileText = [](const std::wstring& path) { return ReadDeviceFile(path); };
}

void SimulateFileView(StandInDtm& dtm)
{
    SimulateExtract(dtm);
}

} // namespace zelvan::standins
