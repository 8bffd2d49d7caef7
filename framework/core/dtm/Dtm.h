// Typed access to the DTM, one class for each of its interfaces.
//
// Each is made from any pointer to the DTM object and is null (false) when the DTM does not offer the interface. A call
// through a null one is a ComError, and so is a failing result, except where a class says otherwise. Only VARIANT_TRUE
// counts as true.
//
// The DTM may notify from inside any call, and the frame may release the whole control there.
#pragma once

#include "contracts/DtmInterfaces.h"
#include "framework/core/dtm/DtmCodes.h"
#include "platform/com/ComPtr.h"
#include "platform/com/Variant.h"

#include <string>
#include <string_view>

namespace zelvan
{

template <class Interface>
class DtmInterface
{
public:
    DtmInterface() = default;
    explicit DtmInterface(const ComPtr<IUnknown>& dtm) : m_interface{dtm.TryQuery<Interface>()} {}

    explicit operator bool() const { return static_cast<bool>(m_interface); }

    // For asking the DTM for another of its interfaces.
    ComPtr<IUnknown> Object() const { return m_interface; }

protected:
    // A reference of the call's own, since the DTM may make the caller drop this one meanwhile.
    ComPtr<Interface> Hold() const { return m_interface; }

    static void Check(HRESULT result) { ThrowIfFailed(result, __uuidof(Interface)); }

private:
    ComPtr<Interface> m_interface;
};

// The results of its calls are not examined: a failing call answers false.
class DtmUIRegistry : public DtmInterface<IDtmUIRegistry>
{
public:
    using DtmInterface::DtmInterface;

    // Answers whether the user interface may edit.
    bool RegisterUI(std::wstring_view uiName, std::wstring_view invokeId, IDtmActiveXControl* control) const;
    void UnregisterUI(std::wstring_view invokeId, bool wasRegistered) const;
};

// The results of its calls are not examined: a failing call answers the empty text.
class DtmUIContext : public DtmInterface<IDtmUIContext>
{
public:
    using DtmInterface::DtmInterface;

    std::wstring GetText(std::wstring_view key) const;
    std::wstring GetDtmInfo() const;
};

// The results of its calls are not examined, but for GetRequiredProperty: a failing call answers false or nothing.
class DtmUIContext2 : public DtmInterface<IDtmUIContext2>
{
public:
    using DtmInterface::DtmInterface;

    void CloseUI(std::wstring_view invokeId) const;
    std::wstring GetText(std::wstring_view key) const;
    std::wstring GetDtmInfo() const;
    Variant GetProperty(std::wstring_view name) const;
    Variant GetRequiredProperty(std::wstring_view name) const;
    void ExecuteRequest(std::wstring_view name, const Variant& argument) const;
    bool RegisterUI(std::wstring_view uiName, std::wstring_view invokeId, IDtmActiveXControl* control) const;
    void UnregisterUI(std::wstring_view invokeId, bool wasRegistered) const;
};

class DtmUIRequests : public DtmInterface<IDtmUIRequests>
{
public:
    struct Description
    {
        long kind;
        std::wstring xml;
    };

    using DtmInterface::DtmInterface;

    std::wstring GetLayoutDescription(std::wstring_view uiName, long uiId) const;
    std::wstring GetViewValues(long uiId, std::wstring_view listOfControls) const;
    Description GetParameterDescription(long uiId, long parameterId) const;
    // Answers why the DTM rejects the value, or the empty text when it accepts it.
    std::wstring SetParameterValue(long uiId, long parameterId, std::wstring_view text) const;
    bool RequestParameterRead(long uiId, std::wstring_view uiName, long parameterId) const;
    bool RequestParameterWrite(long uiId, std::wstring_view uiName, long parameterId) const;
    bool CancelParameterRequests(std::wstring_view uiName) const;
    bool SendCommand(long uiId, DtmCommandCode code, std::wstring_view text = {}) const;
    std::wstring GetViewLayout(std::wstring_view uiName, long uiId, long viewId) const;
};

class DtmUIServices : public DtmInterface<IDtmUIServices>
{
public:
    using DtmInterface::DtmInterface;

    void ShowMessage(EMessageKind kind, std::wstring_view title, std::wstring_view text) const;
    // Buttons and answers are message-box codes, such as MB_YESNO and IDYES.
    long AskUser(EMessageKind kind, std::wstring_view title, std::wstring_view text, long buttons,
                 long defaultAnswer) const;
};

class DtmMethodCall : public DtmInterface<IDtmMethodCall>
{
public:
    using DtmInterface::DtmInterface;

    bool StartMethod(std::wstring_view context, std::wstring_view request) const;
    void StopMethod() const;
    void SendMethodPage(std::wstring_view page) const;
};

// The calls that answer a flag never fail: they answer false instead, also when the interface is missing.
class DataloggerAccess : public DtmInterface<IDataloggerAccess>
{
public:
    using DtmInterface::DtmInterface;

    bool StartUpload(std::wstring_view path) const;
    bool ResetDatalogger() const;
    // The text that the DTM hands back, whatever flag comes with it.
    std::wstring GetFileText(std::wstring_view path) const;
    bool IsUploadRunning() const;
    bool CancelUpload() const;
};

class DPV0ConfigurationAccess : public DtmInterface<IDPV0ConfigurationAccess>
{
public:
    using DtmInterface::DtmInterface;

    std::wstring GetConfiguration() const;
    bool SetConfiguration(std::wstring_view configuration) const;
    std::wstring GetUserParameters(std::wstring_view configuration) const;
};

} // namespace zelvan
