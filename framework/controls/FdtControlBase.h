#pragma once

#include "framework/core/api/IFdtControl.h"
#include "framework/core/api/ILayoutManager.h"
#include "framework/core/events/UIEventBase.h"
#include "framework/core/text/IValidator.h"
#include "framework/core/util/AutoFlag.h"
#include "platform/win/Focus.h"
#include "platform/win/Window.h"

#include <vector>

namespace zelvan
{

// Marks a control as updating from data until the end of the scope; meanwhile it raises no events.
class CBlockEvents : public CAutoFlag
{
public:
    using CAutoFlag::CAutoFlag;
};

// What the controls share. Most are a label, a state icon, a field and a unit, side by side. The base keeps the list of
// a control's windows and measures, moves, shows and destroys them as one; it reads the common attributes of
// ControlData and ranks the states.
class CFdtControlBase : public IFdtControl, public ILayoutItem
{
public:
    // The label width that controls take when they are constructed.
    static int GetGlobalLabelWidth();
    static void SetGlobalLabelWidth(int width);

    ~CFdtControlBase() override;

    // Both do nothing for a control that is attached to existing windows.
    void Create() final;
    void Destroy() override;

    void SetLabel(std::wstring_view label) override;
    ControlId GetControlId() const override { return m_controlId; }
    std::wstring GetTag() const override { return m_tag; }
    void SetViewId(ViewId viewId) override { m_viewId = viewId; }
    void Update(const XmlNode&) override {}
    ControlState GetState() const override { return m_state; }
    bool ShowsUncommittedValue() const override { return HasUncommittedChange(); }
    bool IsExternalWindow() const override { return false; }
    void RestorePosition() override {}
    void AttachToView(IApplicationView&) override {}
    void ReparentTo(HWND) override {}

    SIZE GetSize() const override;
    POINT GetPosition() const override;
    void MoveTo(int x, int y) override;
    void SavePosition() override {}
    void SetWidth(int width) override { m_stretchWidth = width; }

    // The union of the control's windows, in screen coordinates.
    virtual RECT GetBoundingRect() const;
    void ShowControl(bool show);
    virtual void SetUnit(std::wstring_view unit);

    void SetTag(std::wstring_view tag) { m_tag = tag; }
    void SetModified(bool modified) { m_modified = modified; }
    virtual bool IsModified() const { return m_modified; }
    void SetAvailable(bool available) { m_available = available; }
    bool IsAvailable() const { return m_available; }
    void SetAttached(bool attached) { m_attached = attached; }
    bool IsAttached() const { return m_attached; }
    // A control that the layout disabled keeps that state, whatever its data say.
    void SetDisabledByLayout(bool disabled) { m_disabledByLayout = disabled; }
    bool IsDisabledByLayout() const { return m_disabledByLayout; }
    // Whether the data and the edit model allow editing.
    virtual bool IsEnabled() const;
    // For SetEnabled: where the focus goes from a window of the control that goes off with it. The controller chooses
    // one where the user's next key does no harm (IUIController::GetFocusSuccessor).
    FocusSuccessor NextFocus() const;
    // Whether the user has changed the value in the field, which has the focus, and not yet committed it. Data leave
    // such a value alone. Asks the window system nothing: the control follows its field's focus messages.
    bool HoldsUserChange() const { return m_fieldHasFocus && HasUncommittedChange(); }
    void SetHelpContextId(HelpContextId id) { m_helpContextId = id; }

    // These three take effect at Create.
    void SetControlWidth(int width) { m_metrics.controlWidth = width; }
    void SetControlHeight(int height) { m_metrics.controlHeight = height; }
    void SetLabelLines(unsigned lines);

    // The reason why the DTM does not accept the value.
    void SetSemanticError(std::wstring_view text) { m_semanticError = text; }
    void ClearSemanticError() { m_semanticError.reset(); }
    bool HasSemanticError() const { return m_semanticError.has_value(); }
    std::wstring GetSemanticErrorText() const { return m_semanticError.value_or(L""); }

    // Without a validator every value is valid.
    void SetValidator(std::unique_ptr<IValidator> validator);
    // From a layout or ControlData element; one without a "Validator" child leaves the control without a validator.
    void ReadValidator(const XmlNode& element);
    // Whether the value on display is valid; if not, GetValidationErrorText says why.
    virtual bool Validate() { return true; }
    virtual std::wstring GetValidationErrorText() const { return m_validationError; }

    // Shows the first state that applies of: not available, refreshing, invalid, semantic error, modified, normal.
    void UpdateStateIcon();
    // Empty for the normal state, for an error, and without texts.
    static std::wstring GetStateTooltipText(ControlState state, const ITextResource* texts);

protected:
    static constexpr int IconSize = 16;
    static constexpr DWORD PartStyle = WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN;

    // In pixels.
    struct Metrics
    {
        int labelWidth = GetGlobalLabelWidth();
        int labelHeight = 32;
        int labelToIconGap = 0;
        int iconToControlGap = 10;
        int controlWidth = 150;
        int controlHeight = 24;
        int controlToUnitGap = 10;
        int unitWidth = 40;
        int unitHeight = 24;
    };

    // The states that a kind of control may leave out.
    struct ShownStates
    {
        bool refreshing = true;
        bool modified = true;
    };

    CFdtControlBase(ControlId controlId, const ControlSite& site);

    // The user's change since the last commit, whether the field has the focus or not.
    virtual bool HasUncommittedChange() const { return false; }
    // The field hands each of its messages here first, so that the control knows whether it has the focus.
    void FollowFocus(const Message& message);

    // Making the windows. Each becomes a child of the view and, unless it names a font, gets the default one.
    virtual void CreateWindows() = 0;
    void CreateLabel(DWORD style = PartStyle | SS_NOTIFY);
    void CreateStateIcon();
    void CreateStateIcon(POINT position);
    void CreateUnit(DWORD style = PartStyle);
    HWND CreateStatic(DWORD style, const RECT& bounds, HFONT font = nullptr);
    void CreateField(Window& field, WindowArgs args);
    // Where the field stands before the control is moved: behind the label and the icon.
    RECT FieldBounds() const;

    // Taking over existing windows instead. Each marks the control attached, and skips a window that does not exist.
    void AttachLabelAndIcon(HWND label, HWND icon);
    HWND AttachStatic(HWND window, DWORD addedStyle = 0);
    bool AttachField(Window& field, HWND window);
    // The same, and a window that is disabled now counts as disabled by the layout.
    bool AttachInputField(Window& field, HWND window);

    // The common attributes of ControlData. Those that convert a text throw when it does not convert.
    void ReadAvailable(const XmlNode& data);
    void ReadModified(const XmlNode& data);
    void ReadRefreshing(const XmlNode& data);
    void ReadSemanticError(const XmlNode& data, std::wstring_view attribute = L"semanticError");
    void ReadEnabled(const XmlNode& data);
    void ReadVisible(const XmlNode& data);
    void ReadHelpContextId(const XmlNode& data);
    void ReadTooltip(const XmlNode& data, HWND window);
    static void ReadLabel(const XmlNode& data, HWND window);
    static void ReadUnit(const XmlNode& data, HWND window);

    // For Validate: asks the validator and keeps its error text.
    bool RunValidator(const Variant& value);
    bool HasValidator() const { return m_validator != nullptr; }

    bool CanRaiseEvents() const { return m_controller && !m_updating; }
    EventSource Source() const { return {m_viewId, m_controlId, m_tag}; }
    // Hands the event to the edit model; a rejection becomes the semantic error. The control's windows may be gone
    // afterwards.
    void RaiseEvent(CUIEventBase& event);

    bool IsEditable() const;
    const ITextResource* GetTextResource() const;
    // The empty text removes the tooltip.
    void SetTooltip(HWND window, std::wstring_view text);
    int GetTextWidth(std::wstring_view text, HFONT font = nullptr) const;
    int GetTextHeight(std::wstring_view text, HFONT font = nullptr) const;
    virtual void SetStateIcon(HWND window, HICON icon);

    static std::wstring GetWindowTextString(HWND window) { return GetText(window); }
    static void SetWindowTextString(HWND window, std::wstring_view text) { SetText(window, text); }
    // Both answer false for a window that does not exist. An all-zero rectangle counts as none yet.
    static bool UnionWindowRect(RECT& screenRect, HWND window);
    static bool OffsetWindow(HWND window, int dx, int dy);

    IApplicationView& m_view;
    IUIController* const m_controller;
    Metrics m_metrics;
    ShownStates m_shownStates;
    HWND m_label = nullptr;
    HWND m_stateIcon = nullptr;
    HWND m_unit = nullptr;
    HelpContextId m_helpContextId = 0;
    int m_stretchWidth = 0;
    bool m_refreshing = false;
    bool m_dataEnabled = true;
    bool m_updating = false;

private:
    WindowArgs InView(WindowArgs args) const;
    HWND AddWindow(HWND window);
    void UpdateLabelHeight();
    void ShowState(ControlState state, std::wstring_view tooltip);

    const ControlId m_controlId;
    const bool m_enableIconTooltip;
    ViewId m_viewId = 0;
    std::wstring m_tag;
    std::vector<HWND> m_windows;
    unsigned m_labelLines = 1;
    std::unique_ptr<IValidator> m_validator;
    std::wstring m_validationError;
    std::optional<std::wstring> m_semanticError;
    ControlState m_state = ControlStateNormal;
    bool m_modified = false;
    bool m_available = true;
    bool m_attached = false;
    bool m_disabledByLayout = false;
    bool m_fieldHasFocus = false;
};

} // namespace zelvan
