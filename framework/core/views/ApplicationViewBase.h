#pragma once

#include "framework/core/api/IApplicationView.h"
#include "framework/core/api/IFdtControl.h"
#include "framework/core/api/ILayoutManager.h"
#include "framework/core/services/ToolTip.h"
#include "platform/win/Scroller.h"

#include <array>
#include <map>
#include <vector>

namespace zelvan
{

class ITextResource;

// For an UpdateViewState that is about none of the view's controls.
inline constexpr ControlId NoControl = 0;

// A scrolling dialog that owns controls, hands them their data and their notifications, and shows their tooltips.
class CApplicationViewBase : public Window, public IApplicationView, public IApplicationViewLayout
{
public:
    explicit CApplicationViewBase(int dialogId) : m_dialogId{dialogId} {}
    ~CApplicationViewBase() override;

    // Answers whether the view has its window afterwards.
    bool Create(HWND parent) { return CreateDialogHwnd(m_dialogId, parent); }
    void SetViewId(ViewId viewId) { m_viewId = viewId; }
    void SetTextResource(const ITextResource* texts) { m_texts = texts; }
    // Null is ignored. A control whose id is taken is destroyed.
    void AddControl(std::unique_ptr<IFdtControl> control);

    ViewId GetViewId() const override { return m_viewId; }
    HWND GetWindow() const override { return Hwnd(); }
    bool IsActive() const override { return m_active; }
    void Activate() override;
    void Deactivate() override;
    void UpdateControls(std::wstring_view controlData) override;
    void SetController(IUIController* controller) override { m_controller = controller; }
    std::optional<POINT> GetScrollPosition() const override { return m_scroller.GetOffset(); }
    void SetScrollPosition(POINT position) override { m_scroller.SetOffset(position); }
    void AddTool(HWND window, std::wstring_view tooltip) override;
    void RemoveTool(HWND window) override;
    void UpdateViewState(ControlId controlId) override;
    EViewState GetViewState() const override { return m_viewState; }
    void UpdateUI(long, std::wstring_view) override {}
    std::wstring GetListOfControls() const override;
    void UpdateEnableStates() override;
    void DetachHostedDialogs() override;

    ILayoutManager* GetLayoutManager() const override { return m_layoutManager.get(); }
    void SetLayoutManager(std::unique_ptr<ILayoutManager> manager) override { m_layoutManager = std::move(manager); }
    // Scrolls back to the origin, which moves the children: whoever places them in client coordinates does that with
    // SetScrollPosition before.
    void SetContentSize(SIZE size) override;

protected:
    MessageResult OnMessage(const Message& message) override;
    // The window, its items and its tooltip exist by now.
    virtual void OnInitDialog() {}

    // Both are lent, and may be null.
    IUIController* GetController() const { return m_controller; }
    const ITextResource* GetTextResource() const { return m_texts; }

    // In ascending order of their ids. The pointers are good for the rest of the current handler.
    std::vector<IFdtControl*> GetControls() const;
    // Ends with UpdateViewState.
    void RemoveAllControls();

private:
    struct Entry
    {
        std::unique_ptr<IFdtControl> control;
        // As it is counted in m_controlsInState.
        ControlState state;
        // The number of the last UpdateControls that reached the control.
        std::uint64_t update = 0;
    };

    template <class Action>
    void ForEachEntry(Action action);
    void HandBackHostedDialog(IFdtControl& control) const;
    void Discard(std::unique_ptr<IFdtControl> control) const;
    EViewState HighestState() const;

    const int m_dialogId;
    IUIController* m_controller = nullptr;
    const ITextResource* m_texts = nullptr;
    ViewId m_viewId = 0;
    bool m_active = false;
    EViewState m_viewState = EViewState::Normal;
    Scroller m_scroller{*this};
    CToolTip m_toolTip;
    std::map<ControlId, Entry> m_controls;
    std::unique_ptr<ILayoutManager> m_layoutManager;
    // Spares UpdateViewState a walk over all controls for each one that changes.
    std::array<int, ControlStateError + 1> m_controlsInState{};
    std::uint64_t m_updateCount = 0;
};

} // namespace zelvan
