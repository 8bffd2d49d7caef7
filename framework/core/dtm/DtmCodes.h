// The numbers that the controls and the DTM agree on.
#pragma once

namespace zelvan
{

enum EUiId : long
{
    UI_ID_ONLINE = 2,
    UI_ID_DPV0_CONFIGURATION = 10,
};

enum DtmCommandCode : long
{
    CMD_START_ONLINE_CHECKS = 0,
    CMD_CANCEL_CONSISTENCY_UPLOAD = 1,
    CMD_CONFIGURATION_APPLIED = 2,
    CMD_CONFIGURATION_CLOSED = 3,
    CMD_CONSISTENCY_FAILED = 11, // text: the message that the user saw
    CMD_VIEW_REFRESHED = 12,     // text: the list of controls; the answer TRUE means that a method starts
    CMD_VALUE_WRITTEN = 13,      // text: the control's tag; the answer TRUE means that a method starts
};

// The ids of IUpdateUI::UpdateUI, with the data of those that carry any.
enum ENotification : long
{
    NOTIFY_DTM_INFO = 1,            // the DTM information XML
    NOTIFY_PARAMETER_CHANGED = 100, // the parameter id
    NOTIFY_PARAMETER_RELOAD = 110,  // the parameter id
    NOTIFY_VIEW_CHANGED = 120,
    NOTIFY_LAYOUT_CHANGED = 130,
    NOTIFY_CONSISTENCY_PROGRESS = 140, // percent
    NOTIFY_CONSISTENCY_START = 141,
    NOTIFY_CONSISTENCY_END = 142, // "success" or "error"
    NOTIFY_IDENTITY_CHECK_START = 150,
    NOTIFY_IDENTITY_CHECK_END = 151,
    NOTIFY_VIEW_DATA_CHANGED = 502,
    NOTIFY_VIEW_DATA_RELOAD = 503,
    NOTIFY_WRITE_ACCESS = 600, // a boolean
    NOTIFY_CONSISTENCY_LOADING = 999,
    NOTIFY_IDENTIFICATION_CHANGED = 1001,
    NOTIFY_METHOD_PAGE_UPDATE = 1600, // the page XML
    NOTIFY_METHOD_PAGE_CLOSED = 1601,
    NOTIFY_UPLOAD_SUCCEEDED = 3100, // the path of the written file
    NOTIFY_UPLOAD_FAILED = 3101,
    NOTIFY_RESET_SUCCEEDED = 3102,
    NOTIFY_RESET_FAILED = 3103,
    NOTIFY_UPLOAD_FILE_NAME = 3104, // a proposed file name, possibly empty
    NOTIFY_UPLOAD_CANCELLED = 3105,
    NOTIFY_UPLOAD_PROGRESS = 3106, // 0 to 254
    NOTIFY_METHOD_PAGE = 5000,     // the page XML
    NOTIFY_METHOD_END = 5001,
};

enum class EMessageKind : long
{
    Exclamation = 0,
    Information = 1,
    Question = 2,
};

} // namespace zelvan
