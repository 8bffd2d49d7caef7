#pragma once

#include <string>
#include <string_view>

namespace zelvan
{

// The framework's own texts. The DTM knows them as "UI_TEXT_" and the number.
enum class ETextId
{
    Connected = 0,
    Disconnected = 1,
    ValidModified = 3,
    InvalidModified = 4,
    AllDataLoaded = 5,
    DefaultDataSet = 6,
    Communicating = 7,
    DataSet = 8,
    DataSetLocked = 9,
    Device = 10,
    DeviceLocked = 11,
    Failure = 13,
    FunctionalCheck = 14,
    OffSpecification = 15,
    MaintenanceRequired = 16,
    Ok = 17,
    DiagnosisDeactivated = 18,
    UnknownValidationError = 19,
    ValueOutOfRange = 20,
    LengthOutOfRange = 21,
    NotAWholeNumber = 22,
    NotAFloatingNumber = 23,
    NotDivisibleByStep = 24,
    ModifiedInDevice = 25,
    DirectMode = 26,
    ButtonDisabled = 27,
    ValueNotAvailable = 28,
    ValueRefreshing = 29,
    ValueModified = 30,
    Collapse = 31,
    Expand = 32,
};

// The texts of the user interface in the DTM's current language. Asking for one is a call to the DTM.
class ITextResource
{
public:
    virtual ~ITextResource() = default;

    virtual std::wstring GetText(std::wstring_view key) const = 0;
    virtual std::wstring GetTextById(ETextId id) const = 0;
};

} // namespace zelvan
