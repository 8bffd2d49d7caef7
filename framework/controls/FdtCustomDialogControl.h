#pragma once

#include "framework/core/api/IFdtControl.h"
#include "framework/core/api/ILayoutManager.h"

#include <optional>

namespace zelvan
{

class ICustomDialog;

// Stands in a view for a dialog that is registered with the controller, which owns the dialog and its window. The
// dialog is looked up anew for each operation; while there is none, the operations do nothing.
class CFdtCustomDialogControl : public ILayoutItem, public IFdtControl
{
public:
    static constexpr std::wstring_view TypeName = L"FdtCustomDialogControl";

    // Attaches the dialog to the view.
    CFdtCustomDialogControl(ControlId controlId, const ControlSite& site, int dialogId);

    // These show and close the dialog.
    void Create() override;
    void Destroy() override;

    std::wstring GetTypeName() const override { return std::wstring{TypeName}; }
    ControlId GetControlId() const override { return m_controlId; }

    // The dialog keeps its own texts, data and states.
    void SetLabel(std::wstring_view) override {}
    std::wstring GetTag() const override { return {}; }
    void SetViewId(ViewId) override {}
    void Update(const XmlNode&) override {}
    ControlState GetState() const override { return ControlStateNormal; }
    void UpdateEnableState() override {}
    bool ShowsUncommittedValue() const override { return false; }

    bool IsExternalWindow() const override { return true; }
    void RestorePosition() override;
    void AttachToView(IApplicationView& view) override;
    void ReparentTo(HWND parent) override;

    SIZE GetSize() const override;
    POINT GetPosition() const override;
    void MoveTo(int x, int y) override;
    void SavePosition() override;
    void SetWidth(int) override {}

private:
    ICustomDialog* GetDialog() const;
    HWND GetDialogWindow() const;

    IUIController* const m_controller;
    IApplicationView& m_view;
    const ControlId m_controlId;
    const int m_dialogId;
    // Several views may show the same dialog, each at a place of its own.
    std::optional<POINT> m_savedPosition;
};

} // namespace zelvan
