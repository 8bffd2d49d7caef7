// A scriptable DTM that records its calls.
//
//     const auto dtm = MakeComObject<StandInDtm>();
//     dtm->layout = L"<ApplicationArea>...";
//     dtm->answers.setParameterValue = [](long, const std::wstring&) { return L"Too high"; };
//     dtm->Once("SendCommand", [&] { dtm->Notify(NOTIFY_VIEW_CHANGED); });
//     ... hand dtm->Unknown() to the code under test ...
//     EXPECT_THAT(dtm->Log({"SetParameterValue"}), ElementsAre(L"SetParameterValue(2, 17, 50)"));
#pragma once

#include "contracts/DtmInterfaces.h"
#include "framework/core/dtm/DtmCodes.h"
#include "platform/com/ComObject.h"
#include "platform/com/Variant.h"
#include "standins/dtm/DtmCall.h"

#include <functional>
#include <map>

namespace zelvan::standins
{

class StandInDtm : public ComObject<IDtmUIContext2, IDtmUIRequests, IDtmUIServices, IDtmMethodCall, IDataloggerAccess,
                                    IDPV0ConfigurationAccess>
{
public:
    using Text = const std::wstring&;

    struct Description
    {
        long kind = -1;
        std::wstring xml;
    };

    // What GetFileText answers: the text to show, and whether the file was one that the DTM could read.
    struct FileText
    {
        FileText(std::wstring text = {}, bool read = true) : text{std::move(text)}, read{read} {}
        std::wstring text;
        bool read;
    };

    // What the default answers are made of.
    bool grantsEdit = true;
    std::wstring info = L"<DTMInfo name='Actuator' state='Online' dataSetState='default' userLevel='planningEngineer' "
                        L"isPrivateDialogEnabled='1'/>";
    std::map<std::wstring, std::wstring> texts; // an unknown key answers "##" and the key
    std::map<std::wstring, Variant> properties; // an unknown name answers an empty value
    // One empty page, so that a control that asks for its layout starts without more ado.
    std::wstring layout = L"<UILayoutDescription><NavigationArea><Entry assignedApplicationViewId='1' label='Page'/>"
                          L"</NavigationArea><ApplicationArea><GenericView viewId='1' "
                          L"layoutManager='SingleColumnLayout'/></ApplicationArea></UILayoutDescription>";
    std::map<long, std::wstring> viewLayouts; // by view id
    std::wstring values = L"<Values/>";       // the same for every view
    std::map<long, Description> descriptions; // by parameter id
    long userAnswer = IDYES;
    std::wstring fileText;
    bool uploadRunning = false;
    std::wstring configuration; // replaced by SetConfiguration
    std::wstring userParameters;

    // Each may be replaced. By default every value and request is accepted, and no command starts a method. An answer
    // that throws a ComError fails the call with that result.
    struct Answers
    {
        std::function<bool(Text uiName, Text invokeId)> registerUI;
        std::function<void(Text invokeId)> closeUI;
        std::function<std::wstring(Text key)> getText;
        std::function<std::wstring()> getDtmInfo;
        std::function<Variant(Text name)> getProperty;
        std::function<Variant(Text name, const Variant& argument)> executeRequest;
        std::function<std::wstring(Text uiName)> getLayoutDescription;
        std::function<std::wstring(long viewId)> getViewLayout;
        std::function<std::wstring(Text listOfControls)> getViewValues;
        std::function<Description(long parameterId)> getParameterDescription;
        std::function<std::wstring(long parameterId, Text value)> setParameterValue; // the error text
        std::function<bool(long parameterId)> requestParameterRead, requestParameterWrite;
        std::function<bool(Text uiName)> cancelParameterRequests;
        std::function<bool(long code, Text text)> sendCommand;
        std::function<void(long kind, Text title, Text text)> showMessage;
        std::function<long(long kind, Text title, Text text, long buttons)> askUser;
        std::function<bool(Text context, Text request)> startMethod;
        std::function<bool(Text page)> sendMethodPage;
        std::function<bool(Text path)> startUpload;
        std::function<bool()> stopMethod, resetDatalogger, isUploadRunning, cancelUpload;
        std::function<FileText(Text path)> getFileText;
        std::function<std::wstring()> getConfiguration;
        std::function<bool(Text configuration)> setConfiguration;
        std::function<std::wstring(Text configuration)> getUserParameters;
    } answers;

    StandInDtm();
    ~StandInDtm() override;

    // All eight interfaces are offered at first.
    template <class Interface>
    void Offer(bool offered = true)
    {
        std::erase(m_withheld, __uuidof(Interface));
        if (!offered)
            m_withheld.push_back(__uuidof(Interface));
    }
    template <class... Interfaces>
    void Withhold()
    {
        (Offer<Interfaces>(false), ...);
    }

    ULONG References();

    // Recording. Failed calls are recorded too.
    bool recording = true;
    std::vector<DtmCall> calls;
    // The calls of these operations, oldest first, as DtmCall::Text; without any, all calls but GetText.
    std::vector<std::wstring> Log(std::initializer_list<DtmOperation> operations = {}) const;
    std::vector<DtmCall> CallsOf(DtmOperation operation) const;
    size_t Count(DtmOperation operation) const { return CallsOf(operation).size(); }

    // Scripting. Actions run inside the call, after it is recorded and before it is answered, and may call back. Calls
    // are numbered from now on, the next one being 1.
    std::function<void(const DtmCall&)> onCall;
    void Once(DtmOperation operation, std::function<void()> action);
    void AtCall(size_t number, std::function<void()> action);
    void Fail(DtmOperation operation, HRESULT result = E_FAIL); // every call of it, until Restore
    void FailCall(size_t number, HRESULT result = E_FAIL);
    // Forgets what Once, AtCall, Fail and FailCall have set up.
    void Restore() { m_rules.clear(); }

    // The registered controls by invoke id.
    std::map<std::wstring, ComPtr<IUpdateUI>> controls;
    // Tells every registered control. Answers the last failure, else S_OK; S_FALSE when there was nobody to tell.
    HRESULT Notify(long id, std::wstring_view text = {}) { return Notify(id, Variant{text}.Get()); }
    HRESULT Notify(long id, const VARIANT& data);
    HRESULT NotifyOne(Text invokeId, long id, const VARIANT& data);

    // IDispatch: the controls bind early.
    STDMETHODIMP GetTypeInfoCount(UINT*) override { return E_NOTIMPL; }
    STDMETHODIMP GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
    STDMETHODIMP Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override
    {
        return E_NOTIMPL;
    }

    STDMETHODIMP Reserved2() override { return E_NOTIMPL; }
    STDMETHODIMP Reserved3() override { return E_NOTIMPL; }
    STDMETHODIMP Reserved4() override { return E_NOTIMPL; }
    STDMETHODIMP Reserved5() override { return E_NOTIMPL; }
    STDMETHODIMP Reserved7() override { return E_NOTIMPL; }
    STDMETHODIMP Reserved9() override { return E_NOTIMPL; }
    STDMETHODIMP Reserved11() override { return E_NOTIMPL; }

    // IDtmUIContext2
    STDMETHODIMP CloseUI(BSTR invokeId) override;
    STDMETHODIMP GetText(BSTR key, BSTR* text) override;
    STDMETHODIMP GetDtmInfo(BSTR* xml) override;
    STDMETHODIMP GetProperty(BSTR name, VARIANT* value) override;
    STDMETHODIMP ExecuteRequest(BSTR name, VARIANT argument, VARIANT* result) override;
    STDMETHODIMP RegisterUI(BSTR uiName, BSTR invokeId, IDtmActiveXControl* control, VARIANT_BOOL requestEdit,
                            VARIANT_BOOL* granted) override;
    STDMETHODIMP UnregisterUI(BSTR invokeId, VARIANT_BOOL wasRegistered, VARIANT_BOOL* result) override;

    // IDtmUIRequests
    STDMETHODIMP GetLayoutDescription(BSTR uiName, LONG uiId, BSTR* xml) override;
    STDMETHODIMP GetViewValues(LONG uiId, BSTR listOfControls, BSTR* controlData) override;
    STDMETHODIMP GetParameterDescription(LONG uiId, LONG parameterId, LONG* kind, BSTR* xml) override;
    STDMETHODIMP SetParameterValue(LONG uiId, LONG parameterId, BSTR text, BSTR* errorText) override;
    STDMETHODIMP RequestParameterRead(LONG uiId, BSTR uiName, LONG parameterId, LONG options,
                                      VARIANT_BOOL* result) override;
    STDMETHODIMP RequestParameterWrite(LONG uiId, BSTR uiName, LONG parameterId, LONG options,
                                       VARIANT_BOOL* result) override;
    STDMETHODIMP CancelParameterRequests(BSTR uiName, LONG options, VARIANT_BOOL* result) override;
    STDMETHODIMP SendCommand(LONG uiId, LONG code, BSTR text, VARIANT_BOOL* result) override;
    STDMETHODIMP GetViewLayout(BSTR uiName, LONG uiId, LONG viewId, BSTR* xml) override;

    // IDtmUIServices
    STDMETHODIMP ShowMessage(LONG kind, BSTR title, BSTR text) override;
    STDMETHODIMP AskUser(LONG kind, BSTR title, BSTR text, LONG buttons, LONG defaultAnswer, LONG* answer) override;

    // IDtmMethodCall
    STDMETHODIMP StartMethod(BSTR context, BSTR request, VARIANT_BOOL* result) override;
    STDMETHODIMP StopMethod(BSTR context, VARIANT_BOOL* result) override;
    STDMETHODIMP SendMethodPage(BSTR page, VARIANT_BOOL* result) override;

    // IDataloggerAccess
    STDMETHODIMP StartUpload(BSTR path, VARIANT_BOOL* result) override;
    STDMETHODIMP ResetDatalogger(VARIANT_BOOL* result) override;
    STDMETHODIMP GetFileText(BSTR path, BSTR* text, VARIANT_BOOL* result) override;
    STDMETHODIMP IsUploadRunning(VARIANT_BOOL* result) override;
    STDMETHODIMP CancelUpload(VARIANT_BOOL* result) override;

    // IDPV0ConfigurationAccess
    STDMETHODIMP GetConfiguration(BSTR* xml) override;
    STDMETHODIMP SetConfiguration(BSTR xml, VARIANT_BOOL* result) override;
    STDMETHODIMP GetUserParameters(BSTR xml, BSTR* parameters) override;

protected:
    void* FindInterface(REFIID id) noexcept override;

private:
    class OptionalInterfaces;

    struct Rule
    {
        std::function<bool(const DtmCall&)> applies;
        std::function<void()> action;
        bool once;
    };

    // Every call goes through here.
    HRESULT Serve(DtmCall call, const std::function<void()>& answer) noexcept;
    void RunRules(const DtmCall& call);

    std::unique_ptr<OptionalInterfaces> m_optional;
    bool m_viaOptionalInterface = false;
    std::vector<IID> m_withheld;
    std::vector<Rule> m_rules;
    size_t m_callCount = 0;
};

} // namespace zelvan::standins
