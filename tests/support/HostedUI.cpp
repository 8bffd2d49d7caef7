#include "tests/support/HostedUI.h"

#include "framework/core/api/Resources.h"
#include "framework/core/views/ApplicationViewBase.h"
#include "platform/com/Bstr.h"

namespace zelvan::test
{
namespace
{

// Opens a view's list of controls to the tests.
struct ViewInternals : CApplicationViewBase
{
    using CApplicationViewBase::GetControls;
};

} // namespace

std::wstring FunctionCallXml(std::wstring_view functionId)
{
    return L"<FDT xmlns='x-schema:DTMFunctionCallSchema.xml' xmlns:func='x-schema:DTMFunctionsSchema.xml'>"
           L"<FDTFunctionCall func:functionId='" +
           std::wstring{functionId} + L"'/></FDT>";
}

std::wstring LayoutXml(std::wstring_view entries, std::wstring_view views)
{
    return L"<UILayoutDescription><NavigationArea>" + std::wstring{entries} + L"</NavigationArea><ApplicationArea>" +
           std::wstring{views} + L"</ApplicationArea></UILayoutDescription>";
}

std::wstring EntryXml(ViewId viewId, std::wstring_view label, std::wstring_view subEntries)
{
    return L"<Entry assignedApplicationViewId='" + std::to_wstring(viewId) + L"' label='" + std::wstring{label} +
           L"'>" + std::wstring{subEntries} + L"</Entry>";
}

std::wstring ViewXml(ViewId viewId, std::wstring_view controls)
{
    return L"<GenericView viewId='" + std::to_wstring(viewId) + L"' layoutManager='SingleColumnLayout'>" +
           std::wstring{controls} + L"</GenericView>";
}

void PrintTo(const Answer& answer, std::ostream* out)
{
    *out << std::hex << answer.result << std::dec << (answer.flag ? ", TRUE" : ", FALSE");
}

HRESULT HostedControl::Init(BSTR invokeId, BSTR functionCall, IUnknown* dtm, VARIANT_BOOL* result)
{
    return CFdtActiveXImpl::Init(invokeId, functionCall, dtm, result);
}

HRESULT HostedControl::PrepareToRelease(VARIANT_BOOL* result)
{
    return CFdtActiveXImpl::PrepareToRelease(result);
}

MessageResult HostedControl::OnMessage(const Message& message)
{
    const MessageResult result = ProcessWindowMessage(message);
    return result ? result : ReflectToChild(message);
}

HostedUI::HostedUI(const HostOptions& options) : frame{options.size}
{
    control->SetUIName(L"Hosted.UICtrl");
    control->SetEditModel(&model);
    control->SetDeferUpdates(options.deferUpdates);
    controller.SetCustomControlFactory(&control->customControls);
    controller.SetNavigationWidthRatio(0.25);
    CreateControlWindow();
    if (options.init && Init() != Yes)
        throw std::runtime_error{"Init failed"};
    PumpMessages();
}

HostedUI::~HostedUI()
{
    // What the callbacks refer to may be gone by now.
    dtm->Restore();
    dtm->onCall = {};
    if (!control)
        return;
    model.onDetach = {};
    model.onEvent = {};
    model.onNotification = {};
    model.InNextEvent({});
    model.closable = true;
    Close();
}

void HostedUI::CreateControlWindow()
{
    control->CreateDialogHwnd(IDD_GENERIC_VIEW, frame.Hwnd());
    SetBounds(ControlWindow(), ClientRect(frame.Hwnd()));
    SetShown(ControlWindow(), true);
}

Answer HostedUI::Init(std::wstring_view functionCall)
{
    VARIANT_BOOL flag = VARIANT_TRUE;
    const HRESULT result = control->Init(Bstr{L"invoke-1"}.Get(), Bstr{functionCall}.Get(), dtm->Unknown(), &flag);
    return {result, flag == VARIANT_TRUE};
}

Answer HostedUI::PrepareToRelease()
{
    VARIANT_BOOL flag = VARIANT_TRUE;
    const HRESULT result = control->PrepareToRelease(&flag);
    return {result, flag == VARIANT_TRUE};
}

void HostedUI::Close()
{
    if (const ComPtr<HostedControl> closing = std::move(control))
    {
        VARIANT_BOOL released;
        closing->PrepareToRelease(&released);
        closing->DestroyHwnd();
    }
}

void HostedUI::Resize(SIZE size)
{
    SetBounds(ControlWindow(), RectAt(0, 0, size.cx, size.cy));
    PumpMessages();
}

void HostedUI::LoadLayout(std::wstring_view layout)
{
    controller.LoadLayout(layout);
    PumpMessages();
}

void HostedUI::ShowControls(std::wstring_view controls)
{
    LoadLayout(LayoutXml(EntryXml(ControlsViewId, L"Controls"), ViewXml(ControlsViewId, controls)));
    // The parser selects nothing when the tree showed another view before.
    NavigationArea().SelectView(ControlsViewId);
    PumpMessages();
}

void HostedUI::Apply(std::wstring_view controlData)
{
    controller.UpdateViewData(View().GetViewId(), L"<Values>" + std::wstring{controlData} + L"</Values>");
    PumpMessages();
}

void HostedUI::SetEditable(bool editable)
{
    model.editable = editable;
    controller.RefreshEnableStates();
    PumpMessages();
}

HRESULT HostedUI::Notify(long id, std::wstring_view text)
{
    return control->UpdateUI(id, Variant{text}.Get());
}

IApplicationView& HostedUI::View() const
{
    IApplicationView* view = controller.GetView(controller.GetCurrentViewId());
    if (!view)
        throw std::runtime_error{"No view is shown"};
    return *view;
}

HWND HostedUI::Find(std::wstring_view className, size_t index) const
{
    return FindWindows(ViewWindow(), className).at(index);
}

CFdtSplitterWindow& HostedUI::SplitterWindow() const
{
    return *static_cast<CFdtSplitterWindow*>(Window::FromHwnd(controller.GetViewParentWindow()));
}

IFdtControl& HostedUI::FindControl(std::wstring_view tag) const
{
    for (IFdtControl* candidate : (dynamic_cast<CApplicationViewBase&>(View()).*&ViewInternals::GetControls)())
    {
        if (candidate->GetTag() == tag)
            return *candidate;
    }
    throw std::runtime_error{"No control has that tag"};
}

} // namespace zelvan::test
