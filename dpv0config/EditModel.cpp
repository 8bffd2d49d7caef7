#include "dpv0config/EditModel.h"

#include "dpv0config/Actions.h"
#include "dpv0config/DPV0ConfigDlg.h"
#include "dpv0config/WriteAccess.h"
#include "framework/core/api/IActionArea.h"
#include "framework/core/api/IIdentificationArea.h"
#include "framework/core/api/IStatusArea.h"
#include "framework/core/dtm/DtmInformation.h"
#include "framework/core/events/ActionEvent.h"
#include "framework/core/text/ITextResource.h"
#include "framework/core/util/AutoFlag.h"

namespace zelvan::dpv0config
{
namespace
{

constexpr ViewId ConfigurationViewId = 0;

constexpr std::wstring_view Layout = L"<UILayoutDescription>\t<NavigationArea hide='1'>"
                                     L"\t\t<Entry label='DPV0 Config' assignedApplicationViewId='0' />"
                                     L"\t</NavigationArea>\t<ApplicationArea/></UILayoutDescription>";

struct ActionButton
{
    EAction id;
    std::wstring_view textKey;
};

constexpr ActionButton ActionButtons[] = {
    {ACTION_OK, L"BUTTON_LABEL_OK"}, {ACTION_CANCEL, L"BUTTON_LABEL_CANCEL"}, {ACTION_APPLY, L"BUTTON_LABEL_APPLY"}};

} // namespace

void CEditModel::Start()
{
    IUIController& controller = *GetController();
    controller.SetCustomControlFactory(&m_customControlFactory);
    controller.HideToolbar(true);
    controller.LoadLayout(Layout);
    SetupUserInterfaceTexts();

    const HWND parent = controller.GetViewParentWindow();
    if (!parent)
        return;
    auto dialog = std::make_unique<CDPV0ConfigDlg>(*this);
    dialog->SetViewId(ConfigurationViewId);
    dialog->SetController(&controller);
    dialog->SetTextResource(GetTextResource());
    // The view loads its content as it is created, and the control may be closed meanwhile.
    const bool created = dialog->Create(parent);
    std::unique_ptr<IApplicationView> view = std::move(dialog);
    if (!created || !controller.RegisterView(ConfigurationViewId, std::move(view)))
        controller.DestroyView(std::move(view));
    controller.ShowView(ConfigurationViewId);
}

void CEditModel::SetupUserInterfaceTexts() const
{
    SetupActionArea();
    const bool permitted = GetController()->HasEditPermission();
    if (IStatusArea* status = GetController()->GetStatusArea())
        status->SetDataSourceState(permitted ? EDataSource::DataSet : EDataSource::DataSetLocked);
    ShowIdentification();
}

void CEditModel::SetupActionArea() const
{
    for (const ActionButton& button : ActionButtons)
    {
        const std::wstring text = GetTextResource()->GetText(button.textKey);
        // A button that is there only gets the new text, and so stays disabled if it is.
        IActionArea* actions = GetController()->GetActionArea();
        if (actions && !actions->SetActionText(text, button.id))
            actions->AddActionDefaultSize(button.id, text, EActionAlignment::Right);
    }
}

void CEditModel::ShowIdentification() const
{
    const auto show = [this](std::wstring_view property, void (IIdentificationArea::*set)(std::wstring_view)) {
        // A property that cannot be read, or that is no text, is shown empty, and the start goes on.
        std::wstring text;
        IgnoreFailure([&] { text = GetDtmProperty(property).ToText(); });
        if (IIdentificationArea* identification = GetController()->GetIdentificationArea())
            (identification->*set)(text);
    };
    show(L"DeviceName", &IIdentificationArea::SetDeviceName);
    show(L"DeviceCategory", &IIdentificationArea::SetDeviceDescription);
    show(L"Manufacturer", &IIdentificationArea::SetManufacturer);
    show(L"CompanyLogoPath", &IIdentificationArea::SetLogoFromFile);
    show(L"DeviceImagePath", &IIdentificationArea::SetDeviceImageFromFile);
}

Variant CEditModel::GetDtmProperty(std::wstring_view name) const
{
    return GetDtmTextSource2().GetRequiredProperty(name);
}

void CEditModel::UpdateUI(long id, std::wstring_view text)
{
    if (id == NOTIFY_WRITE_ACCESS)
    {
        m_locked = !GrantsWriteAccess(text);
        GetController()->RefreshEnableStates();
    }
    else if (id == NOTIFY_DTM_INFO)
        IgnoreFailure([&] { OnDtmInfo(text); });
}

// The state comes first: a lock must not depend on the DTM's answers about the new texts.
void CEditModel::OnDtmInfo(std::wstring_view xml)
{
    const DtmInformation information{xml};
    if (const std::wstring state = information.State(); !state.empty())
    {
        if (state == L"CommunicationSet")
            m_communicationSet = true;
        else if (state == L"Configured")
            m_communicationSet = false;
        GetController()->RefreshEnableStates();
    }
    if (information.LanguageChanged())
        SetupUserInterfaceTexts();
}

bool CEditModel::IsEditable() const
{
    return CEditModelBase::IsEditable() && !m_communicationSet && !m_locked;
}

bool CEditModel::OnEvent(CUIEventBase& event)
{
    // An edit after a close that did not happen is a change that nobody has agreed to lose.
    m_closeAccepted.reset();
    const bool handled = CEditModelBase::OnEvent(event);
    // A failure must stay in here, or the control would never learn that its value was rejected.
    if (handled && event.GetType() != eViewRequest)
        IgnoreFailure([this] { ReloadCurrentViewValues(GetController()->GetCurrentViewId()); });
    return handled;
}

void CEditModel::ReloadCurrentViewValues(ViewId viewId) const
{
    if (const IApplicationView* view = GetController()->GetView(viewId))
    {
        const std::wstring values =
            Query<DtmUIRequests>().GetViewValues(UI_ID_DPV0_CONFIGURATION, view->GetListOfControls());
        GetController()->UpdateViewData(viewId, values);
    }
}

bool CEditModel::OnValueSet(CControlEvent& event, const std::optional<std::wstring>& value)
{
    // Nothing goes to the DTM. The values read back would take a text that the field's own check refused, and its
    // reason, off the screen; a list without a choice shows the device's again.
    if (!value)
        return event.GetType() == eComboBoxSet;

    std::wstring rejection;
    const auto write = [&] {
        const long parameterId = CConversions::to_long(event.GetTag());
        rejection = Query<DtmUIRequests>().SetParameterValue(UI_ID_DPV0_CONFIGURATION, parameterId, *value);
    };
    // A field still commits what was typed into it before editing was locked. Without an error, a click on OK that
    // commits the value would go on to close as if the DTM had taken it.
    if (!IsEditable() || !IgnoreFailure(write))
        event.SetError(GetTextResource()->GetTextById(ETextId::UnknownValidationError));
    else if (!rejection.empty())
        event.SetError(rejection);
    return true;
}

bool CEditModel::OnAction(CActionEvent& event)
{
    IgnoreFailure([&] {
        switch (event.GetActionId())
        {
        case ACTION_OK: OnOk(); break;
        case ACTION_CANCEL: ConfirmClose(); break;
        case ACTION_APPLY:
            if (CDPV0ConfigDlg* view = GetView())
                view->ApplySlotSelection();
            break;
        }
    });
    return true;
}

void CEditModel::OnOk()
{
    if (CDPV0ConfigDlg* view = GetView())
    {
        view->ApplySlotSelection();
        if (view->HasModifiedSlot())
            return;
    }
    AcceptClose();
    CloseUI();
}

void CEditModel::ConfirmClose()
{
    if (AskToDiscard() == EDiscarding::Keep)
        return;
    DiscardChanges();
    CloseUI();
}

// The DTM may answer by having the frame close the control at once: the release that the frame asks for from inside
// the command must find the user's answer, and not ask again.
void CEditModel::DiscardChanges()
{
    AcceptClose();
    IgnoreFailure([this] { Query<DtmUIRequests>().SendCommand(UI_ID_DPV0_CONFIGURATION, CMD_CONFIGURATION_CLOSED); });
}

// Throws when the question fails, so that nothing is discarded unasked. While the question is open, the answer to it
// decides, and a second one is not asked.
CEditModel::EDiscarding CEditModel::AskToDiscard()
{
    if (m_asking)
        return EDiscarding::Keep;
    const CDPV0ConfigDlg* view = GetView();
    if (!view || !(view->IsModified() || view->ShowsUncommittedValue()) || !Query<DtmUIServices>())
        return EDiscarding::NothingToDiscard;

    const std::wstring title = GetTextResource()->GetText(L"DPV0_CONFIG_UI_MSGBOX_TITLE");
    const std::wstring question = GetTextResource()->GetText(L"DPV0_CONFIG_UI_ASK_USER_CLOSE_UI");
    const CAutoFlag asking{&m_asking};
    const int answer = Query<DtmUIServices>().AskUser(EMessageKind::Question, title, question, MB_YESNO, IDYES);
    return answer == IDNO ? EDiscarding::Keep : EDiscarding::Discard;
}

bool CEditModel::CanClose()
{
    if (HasAcceptedClose())
        return true;
    EDiscarding answer = EDiscarding::Keep;
    IgnoreFailure([&] { answer = AskToDiscard(); });
    // The question's window takes the focus, and the field that loses it commits what the user typed: the DTM is told
    // to discard that with the rest.
    if (answer == EDiscarding::Discard)
        DiscardChanges();
    return answer != EDiscarding::Keep;
}

void CEditModel::AcceptClose()
{
    const CDPV0ConfigDlg* view = GetView();
    m_closeAccepted = view ? view->GetSlotChoiceCount() : 0;
}

bool CEditModel::HasAcceptedClose() const
{
    const CDPV0ConfigDlg* view = GetView();
    return m_closeAccepted && (!view || view->GetSlotChoiceCount() == *m_closeAccepted);
}

void CEditModel::CloseUI() const
{
    if (const DtmUIContext2 dtm = GetDtmTextSource2())
        dtm.CloseUI(GetInvokeId());
}

CDPV0ConfigDlg* CEditModel::GetView() const
{
    return dynamic_cast<CDPV0ConfigDlg*>(GetController()->GetView(ConfigurationViewId));
}

} // namespace zelvan::dpv0config
