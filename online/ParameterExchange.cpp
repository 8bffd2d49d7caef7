// The part of CEditModel that reads the values of the current view and writes the user's edits.
#include "framework/core/events/UIEventBase.h"
#include "framework/core/text/ITextResource.h"
#include "framework/core/util/AutoFlag.h"
#include "framework/core/util/Conversions.h"
#include "online/EditModel.h"

namespace zelvan::online
{
namespace
{

// An attribute that holds no number is left out.
std::vector<long> SelectParameterIds(const XmlNode& values, std::wstring_view attributes)
{
    std::vector<long> ids;
    for (const XmlNode& attribute : values.SelectAll(attributes))
        IgnoreFailure([&] { ids.push_back(CConversions::to_ulong(attribute.Value())); });
    return ids;
}

// Nothing for a tag that is no number. Only the id of a text may be negative.
std::optional<long> ParameterIdOf(const CControlEvent& event)
{
    std::optional<long> id;
    IgnoreFailure([&] {
        id = event.GetType() == eTextDataSet ? CConversions::to_long(event.GetTag())
                                             : static_cast<long>(CConversions::to_ulong(event.GetTag()));
    });
    return id;
}

} // namespace

// The DTM may bring on a refresh from inside one, and a second would work on a view that the first is not done with.
// It follows the first instead, once however often it was asked for.
void CEditModel::RefreshCurrentView()
{
    if (m_refreshing)
    {
        m_refreshAgain = true;
        return;
    }
    const CAutoFlag refreshing{&m_refreshing};
    do
    {
        m_refreshAgain = false;
        RefreshOnce();
    } while (m_refreshAgain);
}

void CEditModel::RefreshOnce()
{
    IUIController& controller = *GetController();
    const ViewId viewId = controller.GetCurrentViewId();
    const IApplicationView* view = controller.GetView(viewId);
    if (!view || !m_requests)
        return;

    const std::wstring controls = view->GetListOfControls();
    const XmlNode values = XmlNode::Parse(m_requests.GetViewValues(UI_ID_ONLINE, controls));
    // The frame may have taken the window away meanwhile, and the view with it.
    if (controller.GetView(viewId) != view)
        return;
    controller.UpdateViewData(viewId, ApplyParameterHandling(values));
    SendCommandUnlessInMethod(CMD_VIEW_REFRESHED, controls);
    // A view that has come to the top meanwhile has had its own refresh.
    if (controller.GetCurrentViewId() != viewId)
        return;

    CollectRefreshingParameters(values);
    RequestViewReads(values);
    if (m_requests && !m_refreshingIds.empty())
        m_timerView.StartCyclicTimer(m_cyclicPeriod);
}

// Changes the document and answers its text. A value that cannot be read from the device may be entered, but is not
// available. Of the others, only those stay editable that have no "enabled" at all.
std::wstring CEditModel::ApplyParameterHandling(const XmlNode& values)
{
    for (const XmlNode& data : values.SelectAll(L"//ControlData"))
    {
        const auto handling = data.Attribute(L"handling");
        if (handling == L"ParameterHandlingWrite" || handling == L"ParameterHandlingNone")
        {
            data.SetAttribute(L"enabled", L"1");
            data.SetAttribute(L"available", L"0");
        }
        else if (data.Attribute(L"enabled"))
            data.SetAttribute(L"enabled", L"0");
    }
    return values.Xml();
}

void CEditModel::CollectRefreshingParameters(const XmlNode& values)
{
    m_refreshingIds = SelectParameterIds(values, L"//*[@refreshing='1']/@parameterID");
}

void CEditModel::RequestViewReads(const XmlNode& values)
{
    RequestReads(SelectParameterIds(values, L"//@parameterID"));
}

void CEditModel::CyclicRead()
{
    RequestReads(m_refreshingIds);
}

// The DTM answers with notifications, at once or later. The ids are a copy, because those may bring on a refresh.
void CEditModel::RequestReads(std::vector<long> parameterIds)
{
    const std::wstring uiName = GetUIName();
    for (const long id : parameterIds)
        IgnoreFailure([&] { m_requests.RequestParameterRead(UI_ID_ONLINE, uiName, id); });
}

void CEditModel::OnParameterChanged(std::wstring_view parameterId)
{
    const ViewId viewId = GetController()->GetCurrentViewId();
    const auto description = m_requests.GetParameterDescription(UI_ID_ONLINE, CConversions::to_long(parameterId));
    // Marked as on a refresh, or the control would take a state that the next refresh takes back.
    GetController()->UpdateViewData(viewId, ApplyParameterHandling(XmlNode::Parse(description.xml)));
}

bool CEditModel::OnValueSet(CControlEvent& event, const std::optional<std::wstring>& value)
{
    m_skipRefresh = false;
    const std::optional<long> parameterId = ParameterIdOf(event);
    if (!value || !parameterId)
        return false;

    // A field still commits what was typed into it before the device went offline or the user lost the right to edit.
    bool accepted = false;
    if (!IsEditable() || !IgnoreFailure([&] { accepted = WriteParameter(event, *parameterId, *value); }))
    {
        event.SetError(GetTextResource()->GetTextById(ETextId::UnknownValidationError));
        return false;
    }

    // The write is under way, so a failure of this command is no error of the value.
    if (accepted)
        SendCommandUnlessInMethod(CMD_VALUE_WRITTEN, event.GetTag());
    // A refresh would take the rejected value and the reason off the screen.
    m_skipRefresh = !accepted;
    return true;
}

// Answers false when the DTM rejects the value; the event then has the reason.
bool CEditModel::WriteParameter(CControlEvent& event, long parameterId, std::wstring_view value)
{
    if (const std::wstring reason = m_requests.SetParameterValue(UI_ID_ONLINE, parameterId, value); !reason.empty())
    {
        event.SetError(reason);
        return false;
    }
    m_requests.RequestParameterWrite(UI_ID_ONLINE, GetUIName(), parameterId);
    return true;
}

// For the commands that the DTM may answer by starting a method.
void CEditModel::SendCommandUnlessInMethod(DtmCommandCode code, std::wstring_view text)
{
    if (!m_method.IsMethodRunning() && m_requests.SendCommand(UI_ID_ONLINE, code, text))
        m_method.EnterMethodMode();
}

} // namespace zelvan::online
