#pragma once

#include "framework/core/api/Resources.h"
#include "framework/core/views/ApplicationViewBase.h"
#include "framework/core/views/TabbedControl.h"

namespace zelvan
{

// A view of several pages, each a view of its own. Data and notifications go to the page on top.
class CTabbedApplicationViewBase : public Window, public IApplicationView, public ITabChangedHandler
{
public:
    explicit CTabbedApplicationViewBase(int dialogId) : m_dialogId{dialogId} {}
    ~CTabbedApplicationViewBase() override;

    // Answers whether the view has its window afterwards.
    bool Create(HWND parent) { return CreateDialogHwnd(m_dialogId, parent); }
    void SetViewId(ViewId viewId) { m_viewId = viewId; }
    // The page's window is a child of this view's window.
    bool AddPage(std::wstring_view text, std::unique_ptr<IApplicationView> page);
    IApplicationView* GetCurrentPage() const { return m_tabs.GetCurrentPage(); }

    ViewId GetViewId() const override { return m_viewId; }
    HWND GetWindow() const override { return Hwnd(); }
    bool IsActive() const override { return m_active; }
    void Activate() override;
    void Deactivate() override;
    void UpdateControls(std::wstring_view controlData) override;
    void SetController(IUIController* controller) override { m_controller = controller; }
    std::optional<POINT> GetScrollPosition() const override { return std::nullopt; }
    void SetScrollPosition(POINT) override {}
    // Each page does these three for its own controls.
    void AddTool(HWND, std::wstring_view) override {}
    void RemoveTool(HWND) override {}
    void UpdateViewState(ControlId) override {}
    EViewState GetViewState() const override;
    void UpdateUI(long id, std::wstring_view text) override;
    std::wstring GetListOfControls() const override;
    void UpdateEnableStates() override;
    void DetachHostedDialogs() override;

    void OnTabChanged(IApplicationView* newPage, IApplicationView* oldPage) override;

protected:
    MessageResult OnMessage(const Message& message) override;

private:
    const int m_dialogId;
    IUIController* m_controller = nullptr;
    ViewId m_viewId = 0;
    bool m_active = false;
    CTabbedControl m_tabs{this};
};

class CGenericTabbedApplicationView final : public CTabbedApplicationViewBase
{
public:
    CGenericTabbedApplicationView() : CTabbedApplicationViewBase{IDD_TABBED_VIEW} {}
};

class CGenericTabbedPage final : public CApplicationViewBase
{
public:
    CGenericTabbedPage() : CApplicationViewBase{IDD_TABBED_PAGE} {}
};

} // namespace zelvan
