#include "framework/core/util/FdtWords.h"

#include <algorithm>
#include <initializer_list>

namespace zelvan
{
namespace
{

template <class Enum>
struct WordTable
{
    Enum first{}; // the value of the first word; the others count on from it
    std::initializer_list<const wchar_t*> words;
    Enum unknownWord{};
    std::wstring_view unknownNumber;

    Enum Parse(std::wstring_view word) const
    {
        const auto found = std::ranges::find(words, word);
        return found == words.end() ? unknownWord
                                    : static_cast<Enum>(static_cast<int>(first) + (found - words.begin()));
    }

    std::wstring Format(Enum value) const
    {
        // A value below the first wraps round to beyond the last.
        const unsigned index = static_cast<unsigned>(value) - static_cast<unsigned>(first);
        return std::wstring{index < words.size() ? words.begin()[index] : unknownNumber};
    }
};

constexpr WordTable<EFdtOperationPhase> OperationPhaseWords{
    .words = {L"notSupported", L"engineering", L"commissioning", L"runtime", L"service"},
    .unknownWord = EFdtOperationPhase::NotSupported,
    .unknownNumber = L"notSupported",
};

constexpr WordTable<EFdtDataSetState> DataSetStateWords{
    .words = {L"default", L"validModified", L"invalidModified", L"allDataLoaded"},
    .unknownWord = EFdtDataSetState::Default,
    .unknownNumber = L"default",
};

constexpr WordTable<EFdtUserLevel> UserLevelWords{
    .words = {L"observer", L"operator", L"maintenance", L"planningEngineer"},
    .unknownWord = EFdtUserLevel::Observer,
    .unknownNumber = L"observer",
};

constexpr WordTable<EFdtCommunicationError> CommunicationErrorWords{
    .first = EFdtCommunicationError::Abort,
    .words = {L"abort", L"noConnection", L"invalidCommunicationReference", L"notSupportedFeature", L"busy",
              L"noParallelServices", L"timeout", L"noPendingRequest", L"dtmSpecific", L"unknownError",
              L"sequenceTimeExpired"},
    .unknownWord = EFdtCommunicationError::None,
};

constexpr WordTable<EFdtMessageAnswer> MessageAnswerWords{
    .words = {L"nobutton", L"buttonAbort", L"buttonRetry", L"buttonIgnore", L"buttonOk", L"buttonCancel", L"buttonYes",
              L"buttonNo"},
    .unknownWord = EFdtMessageAnswer::NoButton,
};

constexpr WordTable<EFdtMessageType> MessageTypeWords{
    .words = {L"messageExclamation", L"messageInformation", L"messageQuestion", L"messageStop"},
    .unknownNumber = L"messageInformation",
};

constexpr WordTable<EFdtMessageButtons> MessageButtonsWords{
    .words = {L"buttonsAbortRetryIgnore", L"buttonsOk", L"buttonsOkCancel", L"buttonsRetryCancel", L"buttonsYesNo",
              L"buttonsYesNoCancel"},
    .unknownNumber = L"buttonsOk",
};

constexpr WordTable<EFdtRequestResult> RequestResultWords{
    .words = {L"notSupported", L"denied", L"systemResponse", L"ok"},
    .unknownWord = EFdtRequestResult::NotSupported,
};

constexpr WordTable<ELogLevel> LogLevelWords{
    .first = ELogLevel::Error,
    .words = {L"LOG_LEVEL_ERROR", L"LOG_LEVEL_WARNING", L"LOG_LEVEL_INFO", L"LOG_LEVEL_TRACE",
              L"LOG_LEVEL_LIBRARY_TRACE"},
    .unknownWord = ELogLevel::Error,
};

constexpr WordTable<EFdtDocumentSource> DocumentSourceWords{
    .words = {L"device", L"diagnosis", L"oem"},
    .unknownWord = EFdtDocumentSource::Device,
};

constexpr WordTable<EFdtDocumentType> DocumentTypeWords{
    .words = {L"help", L"technicalDocumentation", L"orderingInformation", L"miscellaneous"},
    .unknownWord = EFdtDocumentType::Help,
};

constexpr WordTable<EFdtDocumentLocation> DocumentLocationWords{
    .words = {L"file", L"url", L"exe"},
    .unknownWord = EFdtDocumentLocation::File,
};

constexpr WordTable<EFdtAddressingMode> AddressingModeWords{
    .first = EFdtAddressingMode::AllAddresses,
    .words = {L"allAddresses", L"openGUI"},
    .unknownWord = EFdtAddressingMode::Unknown,
};

constexpr WordTable<EFdtSupportLevel> SupportLevelWords{
    .words = {L"supported", L"required"},
    .unknownWord = EFdtSupportLevel::Required,
};

constexpr WordTable<EFdtCompleteness> CompletenessWords{
    .words = {L"full", L"partial"},
    .unknownWord = EFdtCompleteness::Partial,
};

constexpr WordTable<EFdtSetAddressMode> SetAddressModeWords{
    .words = {L"openUserInterface", L"noUserInterface", L"setNextValidAddress"},
    .unknownWord = EFdtSetAddressMode::NoUserInterface,
};

constexpr WordTable<EFdtSetAddressResult> SetAddressResultWords{
    .words = {L"ok", L"failedToSet", L"failedDuplicateAddress", L"cancelled", L"dtmSpecificError"},
};

constexpr WordTable<EFdtApplicationId> ApplicationIdWords{
    .first = EFdtApplicationId::AdjustSetValue,
    .words = {L"fdtAdjustSetValue", L"fdtAssetManagement", L"fdtAuditTrail", L"fdtConfiguration", L"fdtDiagnosis",
              L"fdtForce", L"fdtManagement", L"fdtObserve", L"fdtOfflineCompare", L"fdtOfflineParameterize",
              L"fdtOnlineCompare", L"fdtOnlineParameterize", L"fdtIdentify", L"fdtCalibration", L"fdtMainOperation",
              L"fdtNetworkManagement"},
    .unknownWord = EFdtApplicationId::Unknown,
};

constexpr WordTable<EFdtDataType> DataTypeWords{
    .first = EFdtDataType::Byte,
    .words = {L"byte",  L"float",       L"double",      L"int",      L"unsigned",   L"enumerator", L"bitEnumerator",
              L"index", L"ascii",       L"packedAscii", L"password", L"bitString",  L"hexString",  L"date",
              L"time",  L"dateAndTime", L"duration",    L"binary",   L"structured", L"dtmSpecific"},
    .unknownWord = EFdtDataType::Unknown,
};

constexpr WordTable<EFdtStatusFlag> StatusFlagWords{
    .first = EFdtStatusFlag::Ok,
    .words = {L"ok", L"warning", L"error", L"invalid"},
    .unknownWord = EFdtStatusFlag::Ok,
};

constexpr WordTable<EFdtStandardKind> StandardKindWords{
    .words = {L"standard", L"specific"},
    .unknownWord = EFdtStandardKind::Specific,
};

constexpr WordTable<EFdtFunctionalClass> FunctionalClassWords{
    .words = {L"alarm",           L"analogInput",   L"analogOutput", L"computation",
              L"contained",       L"correction",    L"device",       L"diagnostic",
              L"digitalInput",    L"digitalOutput", L"discrete",     L"discreteInput",
              L"discreteOutput",  L"dynamic",       L"frequency",    L"frequencyInput",
              L"frequencyOutput", L"hart",          L"input",        L"local",
              L"localDisplay",    L"operate",       L"output",       L"sensorCorrection",
              L"service",         L"tune",          L"others"},
    .unknownWord = EFdtFunctionalClass::Others,
    .unknownNumber = L"others",
};

constexpr WordTable<EFdtStatusQuality> StatusQualityWords{
    .words = {L"bad", L"badConfigurationError", L"badNotConnected", L"badDeviceFailure", L"badSensorFailure",
              L"badLastKnownValue", L"badCommFailure", L"badOutOfService", L"badWaitingForInitialData", L"uncertain",
              L"uncertainLastUsableValue", L"uncertainSensorNotAccurate", L"uncertainEUExceeded", L"uncertainSubNormal",
              L"good", L"goodLocalOverride"},
    .unknownWord = EFdtStatusQuality::Good,
};

constexpr WordTable<EFdtStatusLimit> StatusLimitWords{
    .words = {L"none", L"low", L"high", L"constant"},
    .unknownWord = EFdtStatusLimit::None,
    .unknownNumber = L"none",
};

constexpr WordTable<EFdtLockError> LockErrorWords{
    .words = {L"dtmSpecific", L"noLock", L"notLongerValid", L"outOfResources", L"invalidValue"},
    .unknownWord = EFdtLockError::DtmSpecific,
    .unknownNumber = L"dtmSpecific",
};

constexpr WordTable<EFdtVersion> VersionWords{
    .words = {L"Fdt 1.2", L"Fdt 1.2.1"},
    .unknownNumber = L"Fdt 1.2",
};

} // namespace

void ParseFdtOperationPhase(std::wstring_view word, EFdtOperationPhase& value)
{
    value = OperationPhaseWords.Parse(word);
}

std::wstring FormatFdtOperationPhase(EFdtOperationPhase value)
{
    return OperationPhaseWords.Format(value);
}

void ParseFdtDataSetState(std::wstring_view word, EFdtDataSetState& value)
{
    value = DataSetStateWords.Parse(word);
}

std::wstring FormatFdtDataSetState(EFdtDataSetState value)
{
    return DataSetStateWords.Format(value);
}

void ParseFdtUserLevel(std::wstring_view word, EFdtUserLevel& value)
{
    value = UserLevelWords.Parse(word);
}

std::wstring FormatFdtUserLevel(EFdtUserLevel value)
{
    return UserLevelWords.Format(value);
}

void ParseFdtCommunicationError(std::wstring_view word, EFdtCommunicationError& value)
{
    value = CommunicationErrorWords.Parse(word);
}

std::wstring FormatFdtCommunicationError(EFdtCommunicationError value)
{
    return CommunicationErrorWords.Format(value);
}

void ParseFdtMessageAnswer(std::wstring_view word, EFdtMessageAnswer& value)
{
    value = MessageAnswerWords.Parse(word);
}

std::wstring FormatFdtMessageAnswer(EFdtMessageAnswer value)
{
    return MessageAnswerWords.Format(value);
}

std::wstring FormatFdtMessageType(EFdtMessageType value)
{
    return MessageTypeWords.Format(value);
}

std::wstring FormatFdtMessageButtons(EFdtMessageButtons value)
{
    return MessageButtonsWords.Format(value);
}

void ParseFdtRequestResult(std::wstring_view word, EFdtRequestResult& value)
{
    value = RequestResultWords.Parse(word);
}

void ParseLogLevel(std::wstring_view word, ELogLevel& value)
{
    value = LogLevelWords.Parse(word);
}

void ParseFdtDocumentSource(std::wstring_view word, EFdtDocumentSource& value)
{
    value = DocumentSourceWords.Parse(word);
}

std::wstring FormatFdtDocumentSource(EFdtDocumentSource value)
{
    return DocumentSourceWords.Format(value);
}

void ParseFdtDocumentType(std::wstring_view word, EFdtDocumentType& value)
{
    value = DocumentTypeWords.Parse(word);
}

std::wstring FormatFdtDocumentType(EFdtDocumentType value)
{
    return DocumentTypeWords.Format(value);
}

void ParseFdtDocumentLocation(std::wstring_view word, EFdtDocumentLocation& value)
{
    value = DocumentLocationWords.Parse(word);
}

std::wstring FormatFdtDocumentLocation(EFdtDocumentLocation value)
{
    return DocumentLocationWords.Format(value);
}

void ParseFdtAddressingMode(std::wstring_view word, EFdtAddressingMode& value)
{
    value = AddressingModeWords.Parse(word);
}

std::wstring FormatFdtAddressingMode(EFdtAddressingMode value)
{
    return AddressingModeWords.Format(value);
}

void ParseFdtSupportLevel(std::wstring_view word, EFdtSupportLevel& value)
{
    value = SupportLevelWords.Parse(word);
}

std::wstring FormatFdtSupportLevel(EFdtSupportLevel value)
{
    return SupportLevelWords.Format(value);
}

void ParseFdtCompleteness(std::wstring_view word, EFdtCompleteness& value)
{
    value = CompletenessWords.Parse(word);
}

std::wstring FormatFdtCompleteness(EFdtCompleteness value)
{
    return CompletenessWords.Format(value);
}

void ParseFdtSetAddressMode(std::wstring_view word, EFdtSetAddressMode& value)
{
    value = SetAddressModeWords.Parse(word);
}

std::wstring FormatFdtSetAddressMode(EFdtSetAddressMode value)
{
    return SetAddressModeWords.Format(value);
}

std::wstring FormatFdtSetAddressResult(EFdtSetAddressResult value)
{
    return SetAddressResultWords.Format(value);
}

void ParseFdtApplicationId(std::wstring_view word, EFdtApplicationId& value)
{
    value = ApplicationIdWords.Parse(word);
}

std::wstring FormatFdtApplicationId(EFdtApplicationId value)
{
    return ApplicationIdWords.Format(value);
}

void ParseFdtDataType(std::wstring_view word, EFdtDataType& value)
{
    value = DataTypeWords.Parse(word);
}

std::wstring FormatFdtDataType(EFdtDataType value)
{
    return DataTypeWords.Format(value);
}

void ParseFdtStatusFlag(std::wstring_view word, EFdtStatusFlag& value)
{
    value = StatusFlagWords.Parse(word);
}

std::wstring FormatFdtStatusFlag(EFdtStatusFlag value)
{
    return StatusFlagWords.Format(value);
}

void ParseFdtStandardKind(std::wstring_view word, EFdtStandardKind& value)
{
    value = StandardKindWords.Parse(word);
}

std::wstring FormatFdtStandardKind(EFdtStandardKind value)
{
    return StandardKindWords.Format(value);
}

void ParseFdtFunctionalClass(std::wstring_view word, EFdtFunctionalClass& value)
{
    value = FunctionalClassWords.Parse(word);
}

std::wstring FormatFdtFunctionalClass(EFdtFunctionalClass value)
{
    return FunctionalClassWords.Format(value);
}

void ParseFdtStatusQuality(std::wstring_view word, EFdtStatusQuality& value)
{
    value = StatusQualityWords.Parse(word);
}

std::wstring FormatFdtStatusQuality(EFdtStatusQuality value)
{
    return StatusQualityWords.Format(value);
}

void ParseFdtStatusLimit(std::wstring_view word, EFdtStatusLimit& value)
{
    value = StatusLimitWords.Parse(word);
}

std::wstring FormatFdtStatusLimit(EFdtStatusLimit value)
{
    return StatusLimitWords.Format(value);
}

void ParseFdtLockError(std::wstring_view word, EFdtLockError& value)
{
    value = LockErrorWords.Parse(word);
}

std::wstring FormatFdtLockError(EFdtLockError value)
{
    return LockErrorWords.Format(value);
}

std::wstring FormatFdtVersion(EFdtVersion value)
{
    return VersionWords.Format(value);
}

} // namespace zelvan
