#include "framework/core/host/DirectModeEditModel.h"

#include "framework/core/api/IActionArea.h"
#include "framework/core/api/IIdentificationArea.h"
#include "framework/core/api/INavigationArea.h"
#include "framework/core/api/IStatusArea.h"
#include "framework/core/api/PrivateMessages.h"
#include "framework/core/dtm/DtmInformation.h"
#include "framework/core/events/ActionEvent.h"
#include "framework/core/text/ITextResource.h"

namespace zelvan
{

void CDirectModeEditModel::SetupActionArea() const
{
    const std::wstring closeText = GetTextResource()->GetText(L"BUTTON_LABEL_CLOSE");
    if (IActionArea* actions = GetController()->GetActionArea())
    {
        actions->RemoveAction(ACTION_CLOSE);
        actions->AddActionDefaultSize(ACTION_CLOSE, closeText, EActionAlignment::Right);
    }
    if (IStatusArea* status = GetController()->GetStatusArea())
    {
        status->SetDataSourceState(EDataSource::Device);
        status->SetDirectMode(true);
    }
}

void CDirectModeEditModel::ShowIdentification() const
{
    const std::wstring logoPath = GetPropertyText(L"CompanyLogoPath");
    const std::wstring category = GetPropertyText(L"DeviceCategory");
    const std::wstring manufacturer = GetPropertyText(L"Manufacturer");
    if (IIdentificationArea* identification = GetController()->GetIdentificationArea())
    {
        identification->SetLogoFromFile(logoPath);
        identification->SetDeviceDescription(category);
        identification->SetManufacturer(manufacturer);
    }
    ShowDeviceImage();
}

void CDirectModeEditModel::ShowDeviceImage() const
{
    const std::wstring path = GetPropertyText(L"DeviceImagePathOnline");
    if (IIdentificationArea* identification = GetController()->GetIdentificationArea())
        identification->SetDeviceImageFromFile(path);
}

void CDirectModeEditModel::ReadDeviceState()
{
    ApplyDeviceState(DtmInformation::FromAnswer(GetDtmTextSource2().GetDtmInfo()).State());
}

void CDirectModeEditModel::RestoreNavigation()
{
    IUIController& controller = *GetController();
    if (m_navigationHidden)
        controller.HideNavigation(*m_navigationHidden);
    else
        m_navigationHidden = controller.IsNavigationHidden();
    if (!controller.IsNavigationHidden())
        controller.GetNavigationArea()->ExpandAll();
}

void CDirectModeEditModel::OnDtmInfo(std::wstring_view xml)
{
    IgnoreFailure([&] {
        const DtmInformation information{xml};
        if (const std::wstring state = information.State(); !state.empty())
        {
            ApplyDeviceState(state);
            UpdateEnableStates(GetController()->GetCurrentViewId());
        }
        if (information.LanguageChanged())
            Rebuild();
    });
}

void CDirectModeEditModel::UpdateEnableStates(ViewId viewId) const
{
    if (IApplicationView* view = GetController()->GetView(viewId))
        view->UpdateEnableStates();
}

void CDirectModeEditModel::DisableCloseButton() const
{
    if (IActionArea* actions = GetController()->GetActionArea())
        actions->EnableAction(ACTION_CLOSE, false);
}

void CDirectModeEditModel::CloseUI() const
{
    GetDtmTextSource2().CloseUI(GetInvokeId());
}

void CDirectModeEditModel::ToggleNavigation(const CActionEvent& event)
{
    GetController()->HideNavigation(event.GetCheckState() != eActionChecked);
    m_navigationHidden = GetController()->IsNavigationHidden();
}

void CDirectModeEditModel::PostPrintRequest(CActionEvent& event) const
{
    if (const HWND control = GetParent(GetController()->GetViewParentWindow()))
        PostMessageW(control, UM_PRINT_REQUEST, 0, 0);
    event.SetCheckState(eActionPush);
}

} // namespace zelvan
