/*
 * Defines the values that a status bar is told to show and the interface that passes them on. Each
 * aspect has a setter of its own, and nothing can be read back through the interface, so a caller
 * that needs a state later has to keep it.
 */
#pragma once

#include <string_view>

namespace zelvan
{

enum class EOnlineState
{
    Online,
    Offline,
    GoingOnline,
    GoingOffline,
    Aborted,
};

enum class EDataSetState
{
    Default,
    ValidModified,
    InvalidModified,
    AllDataLoaded,
};

enum class EDataSource
{
    None,
    DataSet,
    DataSetLocked,
    Device,
    DeviceLocked,
};

// None comes first, so a value-initialised EDeviceStatus is None and not Ok.
enum class EDeviceStatus
{
    None,
    Failure,
    FunctionalCheck,
    OffSpecification,
    MaintenanceRequired,
    Ok,
};

// The status bar.
class IStatusArea
{
public:
    virtual ~IStatusArea() = default;

    virtual void SetMessage(std::wstring_view text) = 0;
    virtual void SetOnlineState(EOnlineState state) = 0;
    virtual void SetDataSetState(EDataSetState state) = 0;
    virtual void SetDataSourceState(EDataSource source) = 0;
    virtual void SetDeviceStatus(EDeviceStatus status) = 0;
    virtual void SetCommunicating(bool communicating) = 0;
    virtual void SetModifiedInDevice(bool modified) = 0;
    virtual void SetDirectMode(bool direct) = 0;
};

} // namespace zelvan
