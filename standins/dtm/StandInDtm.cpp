/*
 * Plays a DTM for controls under test, recording each incoming call and answering from data the
 * test sets. An operation turns its in-arguments into a DtmCall and passes it to Serve with a
 * lambda that fills the out-parameters. Serve counts and records the call, runs the scripted
 * actions and only then the lambda, and turns exceptions into an HRESULT. The lambdas mostly ask
 * the replaceable functions in answers, whose defaults read the public data members at the time of
 * the call. Calls through the two optional interfaces reach the same operations by way of a small
 * inner object that marks them first.
 */
#include "standins/dtm/StandInDtm.h"

#include "platform/com/Bstr.h"

namespace zelvan::standins
{
namespace
{

std::wstring In(BSTR text)
{
    return std::wstring{BstrView(text)};
}

std::wstring In(LONG number)
{
    return std::to_wstring(number);
}

// Only VARIANT_TRUE, which is -1, is recorded as "true"; a flag passed as 1 appears as "false".
std::wstring In(VARIANT_BOOL flag)
{
    return flag == VARIANT_TRUE ? L"true" : L"false";
}

// A value whose conversion to text fails is recorded as "?", so that recording does not fail the
// call.
std::wstring In(const VARIANT& value)
{
    std::wstring text = L"?";
    IgnoreFailure([&] { text = Variant{value}.ToText(); });
    return text;
}

// The argument types choose the In overload: VARIANT_BOOL is a short and LONG a long, so a flag is
// not recorded as a number. The operation's name is checked at compile time where the literal is
// passed.
template <class... Arguments>
DtmCall Call(DtmOperation operation, const Arguments&... arguments)
{
    return {operation, {In(arguments)...}};
}

// The string passes to the caller, who has to free it as COM prescribes for out-parameters. A
// previous value of *result is overwritten, not freed.
void Out(BSTR* result, std::wstring_view text)
{
    *result = Bstr{text}.Detach();
}

void Out(VARIANT_BOOL* result, bool flag)
{
    *result = flag ? VARIANT_TRUE : VARIANT_FALSE;
}

// Unlike operator[], this leaves the map unchanged when the key is absent. Without a third
// argument the fallback is a default value: for a Description, kind -1 and empty xml.
template <class Key, class Value>
Value Find(const std::map<Key, Value>& map, const Key& key, const Value& absent = {})
{
    const auto found = map.find(key);
    return found != map.end() ? found->second : absent;
}

// The action throws inside Serve, which turns the ComError back into this result for the caller.
std::function<void()> Failure(HRESULT result)
{
    return [result] { throw ComError{result}; };
}

} // namespace

// Their operations have the same signatures as those of IDtmUIContext2, so only a separate object can tell the calls
// apart.
class StandInDtm::OptionalInterfaces final : public IDtmUIRegistry, public IDtmUIContext
{
public:
    explicit OptionalInterfaces(StandInDtm& dtm) : m_dtm{dtm} {}

    // Identity and lifetime are those of the DTM. A reference to either optional interface
    // therefore keeps the whole DTM alive, and this object needs no count of its own.
    STDMETHODIMP QueryInterface(REFIID id, void** object) override { return m_dtm.QueryInterface(id, object); }
    STDMETHODIMP_(ULONG) AddRef() override { return m_dtm.AddRef(); }
    STDMETHODIMP_(ULONG) Release() override { return m_dtm.Release(); }

    STDMETHODIMP GetTypeInfoCount(UINT*) override { return E_NOTIMPL; }
    STDMETHODIMP GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
    STDMETHODIMP Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override
    {
        return E_NOTIMPL;
    }

    STDMETHODIMP Reserved1() override { return E_NOTIMPL; }
    STDMETHODIMP Reserved2() override { return E_NOTIMPL; }
    STDMETHODIMP Reserved3() override { return E_NOTIMPL; }
    STDMETHODIMP Reserved5() override { return E_NOTIMPL; }
    STDMETHODIMP Reserved6() override { return E_NOTIMPL; }
    STDMETHODIMP Reserved7() override { return E_NOTIMPL; }

    STDMETHODIMP GetText(BSTR key, BSTR* text) override { return Marked().GetText(key, text); }
    STDMETHODIMP GetDtmInfo(BSTR* xml) override { return Marked().GetDtmInfo(xml); }
    STDMETHODIMP RegisterUI(BSTR uiName, BSTR invokeId, IDtmActiveXControl* control, VARIANT_BOOL requestEdit,
                            VARIANT_BOOL* granted) override
    {
        return Marked().RegisterUI(uiName, invokeId, control, requestEdit, granted);
    }
    STDMETHODIMP UnregisterUI(BSTR invokeId, VARIANT_BOOL wasRegistered, VARIANT_BOOL* result) override
    {
        return Marked().UnregisterUI(invokeId, wasRegistered, result);
    }

private:
    // The mark holds for the next call only.
    StandInDtm& Marked()
    {
        // Serve takes the mark and resets it, so it must be set directly before the forwarded
        // call.
        m_dtm.m_viaOptionalInterface = true;
        return m_dtm;
    }

    // A plain reference, since the DTM owns this object; a counted one would be a cycle that keeps
    // both alive for good.
    StandInDtm& m_dtm;
};

// The default answers capture this rather than values, so a member such as layout may still be
// changed after construction and counts from the next call on. The designated initializers have to
// keep the order in which Answers declares its members.
StandInDtm::StandInDtm() : m_optional{std::make_unique<OptionalInterfaces>(*this)}
{
    const auto yes = [](auto&&...) { return true; };
    const auto nothing = [](auto&&...) {};
    answers = {
        .registerUI = [this](Text, Text) { return grantsEdit; },
        .closeUI = nothing,
        .getText = [this](Text key) { return Find(texts, key, L"##" + key); },
        .getDtmInfo = [this] { return info; },
        .getProperty = [this](Text name) { return Find(properties, name); },
        .executeRequest = [](Text, const Variant&) { return Variant{}; },
        .getLayoutDescription = [this](Text) { return layout; },
        .getViewLayout = [this](long viewId) { return Find(viewLayouts, viewId); },
        .getViewValues = [this](Text) { return values; },
        .getParameterDescription = [this](long parameterId) { return Find(descriptions, parameterId); },
        .setParameterValue = [](long, Text) { return std::wstring{}; },
        .requestParameterRead = yes,
        .requestParameterWrite = yes,
        .cancelParameterRequests = yes,
        .sendCommand = [](long, Text) { return false; },
        .showMessage = nothing,
        .askUser = [this](long, Text, Text, long) { return userAnswer; },
        .startMethod = yes,
        .sendMethodPage = yes,
        .startUpload = yes,
        .stopMethod = yes,
        .resetDatalogger = yes,
        .isUploadRunning = [this] { return uploadRunning; },
        .cancelUpload = yes,
        .getFileText = [this](Text) { return FileText{fileText}; },
        .getConfiguration = [this] { return configuration; },
        .setConfiguration =
            [this](Text xml) {
                // A later GetConfiguration answers with this text. A test that replaces
                // setConfiguration has to store the text itself if it wants the same.
                configuration = xml;
                return true;
            },
        .getUserParameters = [this](Text) { return userParameters; },
    };
}

// Defined here because the unique_ptr member can only delete OptionalInterfaces where that class
// is complete.
StandInDtm::~StandInDtm() = default;

void* StandInDtm::FindInterface(REFIID id) noexcept
{
    // Tested before everything else, so that the two optional interfaces can be withheld as well.
    if (std::ranges::find(m_withheld, id) != m_withheld.end())
        return nullptr;
    // The cast matters because the result is a void*: each interface has its own base subobject,
    // and the caller uses the pointer as exactly the interface it asked for.
    if (id == __uuidof(IDtmUIRegistry))
        return static_cast<IDtmUIRegistry*>(m_optional.get());
    if (id == __uuidof(IDtmUIContext))
        return static_cast<IDtmUIContext*>(m_optional.get());
    return id == IID_IDispatch ? Unknown() : ComObject::FindInterface(id);
}

// Release returns the count that is left, which is the count before the call: with two holders it
// goes to 3 and back to 2. At least one reference has to be held.
ULONG StandInDtm::References()
{
    AddRef();
    return Release();
}

std::vector<std::wstring> StandInDtm::Log(std::initializer_list<DtmOperation> operations) const
{
    std::vector<std::wstring> log;
    for (const DtmCall& call : calls)
    {
        // GetText is left out only when the list is empty; Log({"GetText"}) does show those calls.
        if (operations.size() > 0 ? std::ranges::count(operations, call.operation) > 0 : call.operation != "GetText")
            log.push_back(call.Text());
    }
    return log;
}

std::vector<DtmCall> StandInDtm::CallsOf(DtmOperation operation) const
{
    std::vector<DtmCall> found;
    std::ranges::copy_if(calls, std::back_inserter(found),
                         [&](const DtmCall& call) { return call.operation == operation; });
    return found;
}

// The operation is captured by value because the rule outlives this call. Two actions set for the
// same operation both run at its next call, not one at each of the next two.
void StandInDtm::Once(DtmOperation operation, std::function<void()> action)
{
    m_rules.push_back({[=](const DtmCall& call) { return call.operation == operation; }, std::move(action), true});
}

void StandInDtm::AtCall(size_t number, std::function<void()> action)
{
    // The count includes a call that is being served. After four calls, number 2 gives 6, the
    // second call from now; set from within an action, number 1 means the call after the current
    // one. Number 0 never comes due.
    const size_t due = m_callCount + number;
    m_rules.push_back({[this, due](const DtmCall&) { return m_callCount == due; }, std::move(action), true});
}

void StandInDtm::Fail(DtmOperation operation, HRESULT result)
{
    Once(operation, Failure(result));
    // Relies on Once having appended its rule at the end. The rule now survives each match.
    m_rules.back().once = false;
}

// The number counts calls of all operations, GetText included, and goes on counting while
// recording is off.
void StandInDtm::FailCall(size_t number, HRESULT result)
{
    AtCall(number, Failure(result));
}

HRESULT StandInDtm::Notify(long id, const VARIANT& data)
{
    // Keeps the DTM alive if a control gives up the last other reference while it is told.
    const ComPtr<StandInDtm> self{this};
    HRESULT result = controls.empty() ? S_FALSE : S_OK;
    // A copy, since a control may unregister while it is told.
    for (const auto& [invokeId, control] : std::map{controls})
    {
        // NotifyOne looks the id up in the live map, so a control that has been unregistered since
        // the copy was made yields S_FALSE and is skipped. One that registers during the loop is
        // not told. With answers S_OK, E_FAIL, S_OK the result stays E_FAIL.
        if (const HRESULT answer = NotifyOne(invokeId, id, data); FAILED(answer))
            result = answer;
    }
    return result;
}

HRESULT StandInDtm::NotifyOne(Text invokeId, long id, const VARIANT& data)
{
    // Null for an unknown id and also for a control registered without IUpdateUI. The ComPtr is a
    // reference of its own, so the control may unregister during UpdateUI.
    const ComPtr<IUpdateUI> control = Find(controls, invokeId);
    return control ? control->UpdateUI(id, data) : S_FALSE;
}

// Opens no CallScope: linked into one program with the controls, that would hide a scope that they lack.
HRESULT StandInDtm::Serve(DtmCall call, const std::function<void()>& answer) noexcept
{
    // An action or answer may cause the last outside reference to be released; the members must
    // outlast the rest of this call.
    const ComPtr<StandInDtm> self{this};
    try
    {
        // Reset before any action runs, or a call made by that action would inherit the mark.
        call.viaOptionalInterface = std::exchange(m_viaOptionalInterface, false);
        // Has to precede RunRules, because AtCall compares its number with the count that includes
        // this call.
        ++m_callCount;
        if (recording)
            calls.push_back(call);
        // An action that throws skips the answer, so the out-parameters stay as the caller passed
        // them.
        RunRules(call);
        answer();
        return S_OK;
    }
    catch (const ComError& error)
    {
        return error.Result();
    }
    catch (...)
    {
        // Exceptions must not cross the COM boundary. Other types end here too, such as the
        // std::bad_function_call of an answer that was set to an empty function.
        return E_FAIL;
    }
}

void StandInDtm::RunRules(const DtmCall& call)
{
    // Chosen before any of them runs, since an action may cause further calls and change the rules.
    std::vector<std::function<void()>> actions;
    // onCall comes before the rules. It is copied, since the action may replace onCall while it
    // runs.
    if (onCall)
        actions.push_back([action = onCall, &call] { action(call); });
    for (auto rule = m_rules.begin(); rule != m_rules.end();)
    {
        const bool applies = rule->applies(call);
        if (applies)
            actions.push_back(rule->action);
        // erase returns the rule after the removed one, so none is skipped. The action was copied
        // above and survives the removal.
        rule = applies && rule->once ? m_rules.erase(rule) : rule + 1;
    }
    // If one action throws, the remaining ones do not run, although their one-time rules are
    // already gone.
    for (const auto& action : actions)
        action();
}

// The control stays in controls; only UnregisterUI takes it out.
STDMETHODIMP StandInDtm::CloseUI(BSTR invokeId)
{
    return Serve(Call("CloseUI", invokeId), [&] { answers.closeUI(In(invokeId)); });
}

STDMETHODIMP StandInDtm::GetText(BSTR key, BSTR* text)
{
    return Serve(Call("GetText", key), [&] { Out(text, answers.getText(In(key))); });
}

STDMETHODIMP StandInDtm::GetDtmInfo(BSTR* xml)
{
    return Serve(Call("GetDtmInfo"), [&] { Out(xml, answers.getDtmInfo()); });
}

STDMETHODIMP StandInDtm::GetProperty(BSTR name, VARIANT* value)
{
    return Serve(Call("GetProperty", name), [&] { *value = answers.getProperty(In(name)).Detach(); });
}

STDMETHODIMP StandInDtm::ExecuteRequest(BSTR name, VARIANT argument, VARIANT* result)
{
    return Serve(Call("ExecuteRequest", name, argument),
                 [&] { *result = answers.executeRequest(In(name), Variant{argument}).Detach(); });
}

STDMETHODIMP StandInDtm::RegisterUI(BSTR uiName, BSTR invokeId, IDtmActiveXControl* control, VARIANT_BOOL requestEdit,
                                    VARIANT_BOOL* granted)
{
    return Serve(Call("RegisterUI", uiName, invokeId, requestEdit), [&] {
        // Stored before the answer is asked for, so registerUI can already notify the control, and
        // a refused edit or a failing answer leaves it registered. A repeated invoke id replaces
        // the earlier control.
        controls[In(invokeId)] = ComPtr{control}.TryQuery<IUpdateUI>();
        Out(granted, answers.registerUI(In(uiName), In(invokeId)));
    });
}

// The result tells whether the id was in the map, so a second call for the same id answers false.
// wasRegistered is recorded but has no influence.
STDMETHODIMP StandInDtm::UnregisterUI(BSTR invokeId, VARIANT_BOOL wasRegistered, VARIANT_BOOL* result)
{
    return Serve(Call("UnregisterUI", invokeId, wasRegistered),
                 [&] { Out(result, !controls.extract(In(invokeId)).empty()); });
}

STDMETHODIMP StandInDtm::GetLayoutDescription(BSTR uiName, LONG uiId, BSTR* xml)
{
    return Serve(Call("GetLayoutDescription", uiName, uiId),
                 [&] { Out(xml, answers.getLayoutDescription(In(uiName))); });
}

STDMETHODIMP StandInDtm::GetViewValues(LONG uiId, BSTR listOfControls, BSTR* controlData)
{
    return Serve(Call("GetViewValues", uiId, listOfControls),
                 [&] { Out(controlData, answers.getViewValues(In(listOfControls))); });
}

// An undescribed parameter succeeds with kind -1 and empty xml; it does not fail the call.
STDMETHODIMP StandInDtm::GetParameterDescription(LONG uiId, LONG parameterId, LONG* kind, BSTR* xml)
{
    return Serve(Call("GetParameterDescription", uiId, parameterId), [&] {
        const Description description = answers.getParameterDescription(parameterId);
        *kind = description.kind;
        Out(xml, description.xml);
    });
}

STDMETHODIMP StandInDtm::SetParameterValue(LONG uiId, LONG parameterId, BSTR text, BSTR* errorText)
{
    return Serve(Call("SetParameterValue", uiId, parameterId, text),
                 [&] { Out(errorText, answers.setParameterValue(parameterId, In(text))); });
}

// The result only says that the request was accepted. No notification follows by itself; a test
// that needs one calls Notify, for example from Once.
STDMETHODIMP StandInDtm::RequestParameterRead(LONG uiId, BSTR uiName, LONG parameterId, LONG options,
                                              VARIANT_BOOL* result)
{
    return Serve(Call("RequestParameterRead", uiId, uiName, parameterId, options),
                 [&] { Out(result, answers.requestParameterRead(parameterId)); });
}

STDMETHODIMP StandInDtm::RequestParameterWrite(LONG uiId, BSTR uiName, LONG parameterId, LONG options,
                                               VARIANT_BOOL* result)
{
    return Serve(Call("RequestParameterWrite", uiId, uiName, parameterId, options),
                 [&] { Out(result, answers.requestParameterWrite(parameterId)); });
}

STDMETHODIMP StandInDtm::CancelParameterRequests(BSTR uiName, LONG options, VARIANT_BOOL* result)
{
    return Serve(Call("CancelParameterRequests", uiName, options),
                 [&] { Out(result, answers.cancelParameterRequests(In(uiName))); });
}

STDMETHODIMP StandInDtm::SendCommand(LONG uiId, LONG code, BSTR text, VARIANT_BOOL* result)
{
    return Serve(Call("SendCommand", uiId, code, text), [&] { Out(result, answers.sendCommand(code, In(text))); });
}

STDMETHODIMP StandInDtm::GetViewLayout(BSTR uiName, LONG uiId, LONG viewId, BSTR* xml)
{
    return Serve(Call("GetViewLayout", uiName, uiId, viewId), [&] { Out(xml, answers.getViewLayout(viewId)); });
}

STDMETHODIMP StandInDtm::ShowMessage(LONG kind, BSTR title, BSTR text)
{
    return Serve(Call("ShowMessage", kind, title, text), [&] { answers.showMessage(kind, In(title), In(text)); });
}

// defaultAnswer is recorded but not handed to the answer, so by default the result is userAnswer
// even if the caller proposes something else.
STDMETHODIMP StandInDtm::AskUser(LONG kind, BSTR title, BSTR text, LONG buttons, LONG defaultAnswer, LONG* answer)
{
    return Serve(Call("AskUser", kind, title, text, buttons, defaultAnswer),
                 [&] { *answer = answers.askUser(kind, In(title), In(text), buttons); });
}

STDMETHODIMP StandInDtm::StartMethod(BSTR context, BSTR request, VARIANT_BOOL* result)
{
    return Serve(Call("StartMethod", context, request),
                 [&] { Out(result, answers.startMethod(In(context), In(request))); });
}

STDMETHODIMP StandInDtm::StopMethod(BSTR context, VARIANT_BOOL* result)
{
    return Serve(Call("StopMethod", context), [&] { Out(result, answers.stopMethod()); });
}

STDMETHODIMP StandInDtm::SendMethodPage(BSTR page, VARIANT_BOOL* result)
{
    return Serve(Call("SendMethodPage", page), [&] { Out(result, answers.sendMethodPage(In(page))); });
}

// Accepting the upload does not set uploadRunning, nor does CancelUpload clear it; the test moves
// that flag itself.
STDMETHODIMP StandInDtm::StartUpload(BSTR path, VARIANT_BOOL* result)
{
    return Serve(Call("StartUpload", path), [&] { Out(result, answers.startUpload(In(path))); });
}

STDMETHODIMP StandInDtm::ResetDatalogger(VARIANT_BOOL* result)
{
    return Serve(Call("ResetDatalogger"), [&] { Out(result, answers.resetDatalogger()); });
}

STDMETHODIMP StandInDtm::GetFileText(BSTR path, BSTR* text, VARIANT_BOOL* result)
{
    return Serve(Call("GetFileText", path), [&] {
        // Text and success are independent: an answer may give a text together with false.
        const FileText answer = answers.getFileText(In(path));
        Out(text, answer.text);
        Out(result, answer.read);
    });
}

STDMETHODIMP StandInDtm::IsUploadRunning(VARIANT_BOOL* result)
{
    return Serve(Call("IsUploadRunning"), [&] { Out(result, answers.isUploadRunning()); });
}

STDMETHODIMP StandInDtm::CancelUpload(VARIANT_BOOL* result)
{
    return Serve(Call("CancelUpload"), [&] { Out(result, answers.cancelUpload()); });
}

STDMETHODIMP StandInDtm::GetConfiguration(BSTR* xml)
{
    return Serve(Call("GetConfiguration"), [&] { Out(xml, answers.getConfiguration()); });
}

STDMETHODIMP StandInDtm::SetConfiguration(BSTR xml, VARIANT_BOOL* result)
{
    return Serve(Call("SetConfiguration", xml), [&] { Out(result, answers.setConfiguration(In(xml))); });
}

STDMETHODIMP StandInDtm::GetUserParameters(BSTR xml, BSTR* parameters)
{
    return Serve(Call("GetUserParameters", xml), [&] { Out(parameters, answers.getUserParameters(In(xml))); });
}

} // namespace zelvan::standins
