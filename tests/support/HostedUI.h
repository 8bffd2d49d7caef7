// The real body of a control in a window, between the stand-in DTM and a recording edit model.
//
//     HostedUI ui;
//     ui.ShowControls(L"<FdtTextControl tag='7' label='Torque'/>");
//     ui.Apply(L"<ControlData tag='7' value='40'/>");
//     ReplaceText(ui.Find(WC_EDITW), L"50");
//     PressKey(VK_RETURN);
//     EXPECT_THAT(ui.model.edits, ElementsAre(Edit{eTextDataSet, L"7", L"50"}));
#pragma once

#include "framework/controls/CustomControlFactory.h"
#include "framework/core/host/FdtActiveXImpl.h"
#include "standins/dtm/StandInDtm.h"
#include "tests/support/Desktop.h"
#include "tests/support/RecordingEditModel.h"

namespace zelvan::test
{

// A function call that Init accepts.
std::wstring FunctionCallXml(std::wstring_view functionId = L"1");
// A layout description of "Entry" and "GenericView" elements.
std::wstring LayoutXml(std::wstring_view entries, std::wstring_view views);
std::wstring EntryXml(ViewId viewId, std::wstring_view label, std::wstring_view subEntries = {});
// A view with its controls in a single column.
std::wstring ViewXml(ViewId viewId, std::wstring_view controls = {});

// The least that makes a control of the body: a COM object and a dialog.
class HostedControl final : public ComObject<IDtmActiveXControl, IUpdateUI>, public CFdtActiveXImpl, public Window
{
public:
    using CFdtActiveXImpl::GetController;

    RecordingEditModel model;
    CCustomControlFactory customControls;

    STDMETHODIMP Init(BSTR invokeId, BSTR functionCall, IUnknown* dtm, VARIANT_BOOL* result) override;
    STDMETHODIMP PrepareToRelease(VARIANT_BOOL* result) override;
    STDMETHODIMP UpdateUI(LONG id, VARIANT data) override { return OnUpdateUI(id, data); }

    STDMETHODIMP GetTypeInfoCount(UINT*) override { return E_NOTIMPL; }
    STDMETHODIMP GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
    STDMETHODIMP Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override
    {
        return E_NOTIMPL;
    }

private:
    ComPtr<IUnknown> GetControlUnknown() override { return Unknown(); }
    HWND GetControlWindow() const override { return Hwnd(); }
    MessageResult OnMessage(const Message& message) override;
    void FinalRelease() override { DestroyHwnd(); }
};

struct HostOptions
{
    SIZE size{800, 600};
    bool deferUpdates = false;
    // Without this the test calls Init itself, after it has prepared the DTM and the model.
    bool init = true;
};

// What a COM method answered.
struct Answer
{
    HRESULT result;
    bool flag;

    bool operator==(const Answer&) const = default;
};
inline constexpr Answer Yes{S_OK, true};
inline constexpr Answer No{S_OK, false};
void PrintTo(const Answer& answer, std::ostream* out);

// The custom controls are available, and the tree takes a quarter of the width. The operations that change what is on
// display dispatch the pending messages afterwards.
class HostedUI
{
public:
    static constexpr ViewId ControlsViewId = 1;

    explicit HostedUI(const HostOptions& options = {});
    ~HostedUI();

    TopWindow frame;
    const ComPtr<standins::StandInDtm> dtm = MakeComObject<standins::StandInDtm>();
    // Null after Close, and the two references below are then good only while a CallScope is open.
    ComPtr<HostedControl> control = MakeComObject<HostedControl>();
    RecordingEditModel& model = control->model;
    CUIController& controller = control->GetController();

    // The frame's part.
    void CreateControlWindow();
    Answer Init(std::wstring_view functionCall = FunctionCallXml());
    Answer PrepareToRelease();
    // Releases the control, destroys its window and drops the reference. May be called from inside any call.
    void Close();
    void Resize(SIZE size);

    void LoadLayout(std::wstring_view layout);
    // Shows a view of these control elements, in a single column, in place of the one shown that way before.
    void ShowControls(std::wstring_view controls);
    // Gives these "ControlData" elements to the current view.
    void Apply(std::wstring_view controlData);
    void SetEditable(bool editable);
    // As the DTM would; no message is dispatched.
    HRESULT Notify(long id, std::wstring_view text = {});

    // The current view; the test fails by an exception where there is none, as with Find and Control.
    IApplicationView& View() const;
    // The window of that class in the current view, counted in z-order.
    HWND Find(std::wstring_view className, size_t index = 0) const;
    // The first control of the current view with that tag.
    template <class Kind = IFdtControl>
    Kind& Control(std::wstring_view tag) const
    {
        return dynamic_cast<Kind&>(FindControl(tag));
    }

    HWND ControlWindow() const { return control->Hwnd(); }
    HWND ViewWindow() const { return View().GetWindow(); }
    HWND Tree() const { return NavigationArea().Hwnd(); }
    CFdtSplitterWindow& SplitterWindow() const;
    CNavigationArea& NavigationArea() const { return *static_cast<CNavigationArea*>(controller.GetNavigationArea()); }
    CActionArea& ActionArea() const { return *static_cast<CActionArea*>(controller.GetActionArea()); }
    CStatusArea& StatusArea() const { return *static_cast<CStatusArea*>(controller.GetStatusArea()); }
    CToolbarArea& ToolbarArea() const { return *static_cast<CToolbarArea*>(controller.GetToolbarArea()); }
    CIdentificationArea& IdentificationArea() const
    {
        return *static_cast<CIdentificationArea*>(controller.GetIdentificationArea());
    }

private:
    IFdtControl& FindControl(std::wstring_view tag) const;
};

} // namespace zelvan::test
