// The enumerations that FDT documents spell as fixed words.
//
// A parse compares exactly and always sets the value; a format always answers a text. What they make of an unknown word
// or number stands in each enumeration's table in FdtWords.cpp, which lists the words in the order given here.
#pragma once

#include <string>
#include <string_view>

namespace zelvan
{

enum class EFdtOperationPhase
{
    NotSupported,
    Engineering,
    Commissioning,
    Runtime,
    Service,
};
void ParseFdtOperationPhase(std::wstring_view word, EFdtOperationPhase& value);
std::wstring FormatFdtOperationPhase(EFdtOperationPhase value);

enum class EFdtDataSetState
{
    Default,
    ValidModified,
    InvalidModified,
    AllDataLoaded,
};
void ParseFdtDataSetState(std::wstring_view word, EFdtDataSetState& value);
std::wstring FormatFdtDataSetState(EFdtDataSetState value);

enum class EFdtUserLevel
{
    Observer,
    Operator,
    Maintenance,
    PlanningEngineer,
};
void ParseFdtUserLevel(std::wstring_view word, EFdtUserLevel& value);
std::wstring FormatFdtUserLevel(EFdtUserLevel value);

enum class EFdtCommunicationError
{
    None,
    Abort,
    NoConnection,
    InvalidCommunicationReference,
    NotSupportedFeature,
    Busy,
    NoParallelServices,
    Timeout,
    NoPendingRequest,
    DtmSpecific,
    UnknownError,
    SequenceTimeExpired,
};
void ParseFdtCommunicationError(std::wstring_view word, EFdtCommunicationError& value);
std::wstring FormatFdtCommunicationError(EFdtCommunicationError value);

enum class EFdtMessageAnswer
{
    NoButton,
    Abort,
    Retry,
    Ignore,
    Ok,
    Cancel,
    Yes,
    No,
};
void ParseFdtMessageAnswer(std::wstring_view word, EFdtMessageAnswer& value);
std::wstring FormatFdtMessageAnswer(EFdtMessageAnswer value);

enum class EFdtMessageType
{
    Exclamation,
    Information,
    Question,
    Stop,
};
std::wstring FormatFdtMessageType(EFdtMessageType value);

enum class EFdtMessageButtons
{
    AbortRetryIgnore,
    Ok,
    OkCancel,
    RetryCancel,
    YesNo,
    YesNoCancel,
};
std::wstring FormatFdtMessageButtons(EFdtMessageButtons value);

enum class EFdtRequestResult
{
    NotSupported,
    Denied,
    SystemResponse,
    Ok,
};
void ParseFdtRequestResult(std::wstring_view word, EFdtRequestResult& value);

enum class ELogLevel
{
    Error = 1,
    Warning,
    Info,
    Trace,
    LibraryTrace,
};
void ParseLogLevel(std::wstring_view word, ELogLevel& value);

enum class EFdtDocumentSource
{
    Device,
    Diagnosis,
    Oem,
};
void ParseFdtDocumentSource(std::wstring_view word, EFdtDocumentSource& value);
std::wstring FormatFdtDocumentSource(EFdtDocumentSource value);

enum class EFdtDocumentType
{
    Help,
    TechnicalDocumentation,
    OrderingInformation,
    Miscellaneous,
};
void ParseFdtDocumentType(std::wstring_view word, EFdtDocumentType& value);
std::wstring FormatFdtDocumentType(EFdtDocumentType value);

enum class EFdtDocumentLocation
{
    File,
    Url,
    Exe,
};
void ParseFdtDocumentLocation(std::wstring_view word, EFdtDocumentLocation& value);
std::wstring FormatFdtDocumentLocation(EFdtDocumentLocation value);

enum class EFdtAddressingMode
{
    Unknown,
    AllAddresses,
    OpenGUI,
};
void ParseFdtAddressingMode(std::wstring_view word, EFdtAddressingMode& value);
std::wstring FormatFdtAddressingMode(EFdtAddressingMode value);

enum class EFdtSupportLevel
{
    Supported,
    Required,
};
void ParseFdtSupportLevel(std::wstring_view word, EFdtSupportLevel& value);
std::wstring FormatFdtSupportLevel(EFdtSupportLevel value);

enum class EFdtCompleteness
{
    Full,
    Partial,
};
void ParseFdtCompleteness(std::wstring_view word, EFdtCompleteness& value);
std::wstring FormatFdtCompleteness(EFdtCompleteness value);

enum class EFdtSetAddressMode
{
    OpenUserInterface,
    NoUserInterface,
    SetNextValidAddress,
};
void ParseFdtSetAddressMode(std::wstring_view word, EFdtSetAddressMode& value);
std::wstring FormatFdtSetAddressMode(EFdtSetAddressMode value);

enum class EFdtSetAddressResult
{
    Ok,
    FailedToSet,
    FailedDuplicateAddress,
    Cancelled,
    DtmSpecificError,
};
std::wstring FormatFdtSetAddressResult(EFdtSetAddressResult value);

enum class EFdtApplicationId
{
    Unknown,
    AdjustSetValue,
    AssetManagement,
    AuditTrail,
    Configuration,
    Diagnosis,
    Force,
    Management,
    Observe,
    OfflineCompare,
    OfflineParameterize,
    OnlineCompare,
    OnlineParameterize,
    Identify,
    Calibration,
    MainOperation,
    NetworkManagement,
};
void ParseFdtApplicationId(std::wstring_view word, EFdtApplicationId& value);
std::wstring FormatFdtApplicationId(EFdtApplicationId value);

enum class EFdtDataType
{
    Unknown,
    Byte,
    Float,
    Double,
    Int,
    Unsigned,
    Enumerator,
    BitEnumerator,
    Index,
    Ascii,
    PackedAscii,
    Password,
    BitString,
    HexString,
    Date,
    Time,
    DateAndTime,
    Duration,
    Binary,
    Structured,
    DtmSpecific,
};
void ParseFdtDataType(std::wstring_view word, EFdtDataType& value);
std::wstring FormatFdtDataType(EFdtDataType value);

enum class EFdtStatusFlag
{
    Ok = 1,
    Warning,
    Error,
    Invalid,
};
void ParseFdtStatusFlag(std::wstring_view word, EFdtStatusFlag& value);
std::wstring FormatFdtStatusFlag(EFdtStatusFlag value);

enum class EFdtStandardKind
{
    Standard,
    Specific,
};
void ParseFdtStandardKind(std::wstring_view word, EFdtStandardKind& value);
std::wstring FormatFdtStandardKind(EFdtStandardKind value);

enum class EFdtFunctionalClass
{
    Alarm,
    AnalogInput,
    AnalogOutput,
    Computation,
    Contained,
    Correction,
    Device,
    Diagnostic,
    DigitalInput,
    DigitalOutput,
    Discrete,
    DiscreteInput,
    DiscreteOutput,
    Dynamic,
    Frequency,
    FrequencyInput,
    FrequencyOutput,
    Hart,
    Input,
    Local,
    LocalDisplay,
    Operate,
    Output,
    SensorCorrection,
    Service,
    Tune,
    Others,
};
void ParseFdtFunctionalClass(std::wstring_view word, EFdtFunctionalClass& value);
std::wstring FormatFdtFunctionalClass(EFdtFunctionalClass value);

enum class EFdtStatusQuality
{
    Bad,
    BadConfigurationError,
    BadNotConnected,
    BadDeviceFailure,
    BadSensorFailure,
    BadLastKnownValue,
    BadCommFailure,
    BadOutOfService,
    BadWaitingForInitialData,
    Uncertain,
    UncertainLastUsableValue,
    UncertainSensorNotAccurate,
    UncertainEUExceeded,
    UncertainSubNormal,
    Good,
    GoodLocalOverride,
};
void ParseFdtStatusQuality(std::wstring_view word, EFdtStatusQuality& value);
std::wstring FormatFdtStatusQuality(EFdtStatusQuality value);

enum class EFdtStatusLimit
{
    None,
    Low,
    High,
    Constant,
};
void ParseFdtStatusLimit(std::wstring_view word, EFdtStatusLimit& value);
std::wstring FormatFdtStatusLimit(EFdtStatusLimit value);

enum class EFdtLockError
{
    DtmSpecific,
    NoLock,
    NotLongerValid,
    OutOfResources,
    InvalidValue,
};
void ParseFdtLockError(std::wstring_view word, EFdtLockError& value);
std::wstring FormatFdtLockError(EFdtLockError value);

enum class EFdtVersion
{
    Fdt12,
    Fdt121,
};
std::wstring FormatFdtVersion(EFdtVersion value);

} // namespace zelvan
