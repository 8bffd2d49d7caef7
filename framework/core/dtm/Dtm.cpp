#include "framework/core/dtm/Dtm.h"

#include "platform/com/Bstr.h"

namespace zelvan
{
namespace
{

constexpr long NoOptions = 0;

class Flag
{
public:
    VARIANT_BOOL* Put() { return &m_value; }
    bool IsSet() const { return m_value == VARIANT_TRUE; }

private:
    VARIANT_BOOL m_value = VARIANT_FALSE;
};

// The operations below stand in two interfaces each.

template <class Interface>
bool Register(const ComPtr<Interface>& dtm, std::wstring_view uiName, std::wstring_view invokeId,
              IDtmActiveXControl* control)
{
    Flag granted;
    const HRESULT result =
        dtm->RegisterUI(Bstr{uiName}.Get(), Bstr{invokeId}.Get(), control, VARIANT_TRUE, granted.Put());
    return SUCCEEDED(result) && granted.IsSet();
}

template <class Interface>
void Unregister(const ComPtr<Interface>& dtm, std::wstring_view invokeId, bool wasRegistered)
{
    dtm->UnregisterUI(Bstr{invokeId}.Get(), wasRegistered ? VARIANT_TRUE : VARIANT_FALSE, Flag{}.Put());
}

template <class Interface>
std::wstring TextOf(const ComPtr<Interface>& dtm, std::wstring_view key)
{
    Bstr text;
    dtm->GetText(Bstr{key}.Get(), text.Put());
    return text.Text();
}

template <class Interface>
std::wstring InformationOf(const ComPtr<Interface>& dtm)
{
    Bstr xml;
    dtm->GetDtmInfo(xml.Put());
    return xml.Text();
}

template <class Operation, class... Arguments>
bool Confirms(const ComPtr<IDataloggerAccess>& datalogger, Operation operation, Arguments... arguments)
{
    Flag answer;
    return datalogger && SUCCEEDED((datalogger.Get()->*operation)(arguments..., answer.Put())) && answer.IsSet();
}

} // namespace

bool DtmUIRegistry::RegisterUI(std::wstring_view uiName, std::wstring_view invokeId, IDtmActiveXControl* control) const
{
    return Register(Hold(), uiName, invokeId, control);
}

void DtmUIRegistry::UnregisterUI(std::wstring_view invokeId, bool wasRegistered) const
{
    Unregister(Hold(), invokeId, wasRegistered);
}

std::wstring DtmUIContext::GetText(std::wstring_view key) const
{
    return TextOf(Hold(), key);
}

std::wstring DtmUIContext::GetDtmInfo() const
{
    return InformationOf(Hold());
}

void DtmUIContext2::CloseUI(std::wstring_view invokeId) const
{
    Hold()->CloseUI(Bstr{invokeId}.Get());
}

std::wstring DtmUIContext2::GetText(std::wstring_view key) const
{
    return TextOf(Hold(), key);
}

std::wstring DtmUIContext2::GetDtmInfo() const
{
    return InformationOf(Hold());
}

Variant DtmUIContext2::GetProperty(std::wstring_view name) const
{
    Variant value;
    Hold()->GetProperty(Bstr{name}.Get(), value.Put());
    return value;
}

Variant DtmUIContext2::GetRequiredProperty(std::wstring_view name) const
{
    Variant value;
    Check(Hold()->GetProperty(Bstr{name}.Get(), value.Put()));
    return value;
}

void DtmUIContext2::ExecuteRequest(std::wstring_view name, const Variant& argument) const
{
    Hold()->ExecuteRequest(Bstr{name}.Get(), argument.Get(), Variant{}.Put());
}

bool DtmUIContext2::RegisterUI(std::wstring_view uiName, std::wstring_view invokeId, IDtmActiveXControl* control) const
{
    return Register(Hold(), uiName, invokeId, control);
}

void DtmUIContext2::UnregisterUI(std::wstring_view invokeId, bool wasRegistered) const
{
    Unregister(Hold(), invokeId, wasRegistered);
}

std::wstring DtmUIRequests::GetLayoutDescription(std::wstring_view uiName, long uiId) const
{
    Bstr layout;
    Check(Hold()->GetLayoutDescription(Bstr{uiName}.Get(), uiId, layout.Put()));
    return layout.Text();
}

std::wstring DtmUIRequests::GetViewValues(long uiId, std::wstring_view listOfControls) const
{
    Bstr values;
    Check(Hold()->GetViewValues(uiId, Bstr{listOfControls}.Get(), values.Put()));
    return values.Text();
}

DtmUIRequests::Description DtmUIRequests::GetParameterDescription(long uiId, long parameterId) const
{
    long kind = -1;
    Bstr xml;
    Check(Hold()->GetParameterDescription(uiId, parameterId, &kind, xml.Put()));
    return {kind, xml.Text()};
}

std::wstring DtmUIRequests::SetParameterValue(long uiId, long parameterId, std::wstring_view text) const
{
    Bstr errorText;
    Check(Hold()->SetParameterValue(uiId, parameterId, Bstr{text}.Get(), errorText.Put()));
    return errorText.Text();
}

bool DtmUIRequests::RequestParameterRead(long uiId, std::wstring_view uiName, long parameterId) const
{
    Flag answer;
    Check(Hold()->RequestParameterRead(uiId, Bstr{uiName}.Get(), parameterId, NoOptions, answer.Put()));
    return answer.IsSet();
}

bool DtmUIRequests::RequestParameterWrite(long uiId, std::wstring_view uiName, long parameterId) const
{
    Flag answer;
    Check(Hold()->RequestParameterWrite(uiId, Bstr{uiName}.Get(), parameterId, NoOptions, answer.Put()));
    return answer.IsSet();
}

bool DtmUIRequests::CancelParameterRequests(std::wstring_view uiName) const
{
    Flag answer;
    Check(Hold()->CancelParameterRequests(Bstr{uiName}.Get(), NoOptions, answer.Put()));
    return answer.IsSet();
}

bool DtmUIRequests::SendCommand(long uiId, DtmCommandCode code, std::wstring_view text) const
{
    Flag answer;
    Check(Hold()->SendCommand(uiId, code, Bstr{text}.Get(), answer.Put()));
    return answer.IsSet();
}

std::wstring DtmUIRequests::GetViewLayout(std::wstring_view uiName, long uiId, long viewId) const
{
    Bstr layout;
    Check(Hold()->GetViewLayout(Bstr{uiName}.Get(), uiId, viewId, layout.Put()));
    return layout.Text();
}

void DtmUIServices::ShowMessage(EMessageKind kind, std::wstring_view title, std::wstring_view text) const
{
    Check(Hold()->ShowMessage(static_cast<long>(kind), Bstr{title}.Get(), Bstr{text}.Get()));
}

long DtmUIServices::AskUser(EMessageKind kind, std::wstring_view title, std::wstring_view text, long buttons,
                            long defaultAnswer) const
{
    long answer = 0;
    Check(
        Hold()->AskUser(static_cast<long>(kind), Bstr{title}.Get(), Bstr{text}.Get(), buttons, defaultAnswer, &answer));
    return answer;
}

bool DtmMethodCall::StartMethod(std::wstring_view context, std::wstring_view request) const
{
    Flag started;
    Check(Hold()->StartMethod(Bstr{context}.Get(), Bstr{request}.Get(), started.Put()));
    return started.IsSet();
}

void DtmMethodCall::StopMethod() const
{
    Check(Hold()->StopMethod(Bstr{L""}.Get(), Flag{}.Put()));
}

void DtmMethodCall::SendMethodPage(std::wstring_view page) const
{
    Check(Hold()->SendMethodPage(Bstr{page}.Get(), Flag{}.Put()));
}

bool DataloggerAccess::StartUpload(std::wstring_view path) const
{
    return Confirms(Hold(), &IDataloggerAccess::StartUpload, Bstr{path}.Get());
}

bool DataloggerAccess::ResetDatalogger() const
{
    return Confirms(Hold(), &IDataloggerAccess::ResetDatalogger);
}

std::wstring DataloggerAccess::GetFileText(std::wstring_view path) const
{
    Bstr text;
    Check(Hold()->GetFileText(Bstr{path}.Get(), text.Put(), Flag{}.Put()));
    return text.Text();
}

bool DataloggerAccess::IsUploadRunning() const
{
    return Confirms(Hold(), &IDataloggerAccess::IsUploadRunning);
}

bool DataloggerAccess::CancelUpload() const
{
    return Confirms(Hold(), &IDataloggerAccess::CancelUpload);
}

std::wstring DPV0ConfigurationAccess::GetConfiguration() const
{
    Bstr configuration;
    Check(Hold()->GetConfiguration(configuration.Put()));
    return configuration.Text();
}

bool DPV0ConfigurationAccess::SetConfiguration(std::wstring_view configuration) const
{
    Flag stored;
    Check(Hold()->SetConfiguration(Bstr{configuration}.Get(), stored.Put()));
    return stored.IsSet();
}

std::wstring DPV0ConfigurationAccess::GetUserParameters(std::wstring_view configuration) const
{
    Bstr layout;
    Check(Hold()->GetUserParameters(Bstr{configuration}.Get(), layout.Put()));
    return layout.Text();
}

} // namespace zelvan
