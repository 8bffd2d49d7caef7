#include "framework/controls/FdtControlBase.h"

#include "framework/core/api/IUIController.h"
#include "framework/core/services/SharedIcons.h"
#include "framework/core/text/ValidatorFactory.h"
#include "framework/core/util/Conversions.h"

namespace zelvan
{
namespace
{

constinit int g_labelWidth = 160;

HICON IconOf(ControlState state)
{
    switch (state)
    {
    case ControlStateModified: return CSharedIcons::GetIcon(ICON_MODIFIED);
    case ControlStateRefreshing: return CSharedIcons::GetIcon(ICON_REFRESHING);
    case ControlStateNotAvailable: return CSharedIcons::GetIcon(ICON_NOT_AVAILABLE);
    case ControlStateError: return CSharedIcons::GetIcon(ICON_ERROR);
    default: return CSharedIcons::GetIcon(ICON_NORMAL);
    }
}

bool IsTrueOrAbsent(const XmlNode& data, std::wstring_view attribute)
{
    const auto text = data.Attribute(attribute);
    return !text || CConversions::to_bool(*text);
}

} // namespace

int CFdtControlBase::GetGlobalLabelWidth()
{
    return g_labelWidth;
}

void CFdtControlBase::SetGlobalLabelWidth(int width)
{
    g_labelWidth = width;
}

CFdtControlBase::CFdtControlBase(ControlId controlId, const ControlSite& site)
    : m_view{site.view}, m_controller{site.controller}, m_controlId{controlId}, m_enableIconTooltip{
                                                                                    site.enableIconTooltip}
{
}

CFdtControlBase::~CFdtControlBase()
{
    if (m_attached)
        return;
    // A window with an object behind it goes with that object; destroying it here would run that object's handlers.
    for (const HWND window : m_windows)
    {
        if (!Window::FromHwnd(window))
            DestroyWindow(window);
    }
}

void CFdtControlBase::Create()
{
    if (!m_attached)
        CreateWindows();
}

void CFdtControlBase::Destroy()
{
    if (m_attached)
        return;
    m_label = m_stateIcon = m_unit = nullptr;
    m_fieldHasFocus = false;
    for (const HWND window : std::exchange(m_windows, {}))
    {
        m_view.RemoveTool(window);
        DestroyWindow(window);
    }
}

void CFdtControlBase::SetLabel(std::wstring_view label)
{
    SetWindowTextString(m_label, label);
}

void CFdtControlBase::SetUnit(std::wstring_view unit)
{
    SetWindowTextString(m_unit, unit);
}

SIZE CFdtControlBase::GetSize() const
{
    return SizeOf(GetBoundingRect());
}

POINT CFdtControlBase::GetPosition() const
{
    if (m_windows.empty())
        return {};
    const RECT bounds = GetBoundingRect();
    POINT position{bounds.left, bounds.top};
    ScreenToClient(m_view.GetWindow(), &position);
    return position;
}

void CFdtControlBase::MoveTo(int x, int y)
{
    const POINT position = GetPosition();
    for (const HWND window : m_windows)
        OffsetWindow(window, x - position.x, y - position.y);
}

RECT CFdtControlBase::GetBoundingRect() const
{
    RECT bounds{};
    for (const HWND window : m_windows)
        UnionWindowRect(bounds, window);
    return bounds;
}

void CFdtControlBase::ShowControl(bool show)
{
    // A copy, because hiding the focused field may commit its value, with all that can follow from it.
    for (const HWND window : std::vector{m_windows})
        SetShown(window, show);
}

bool CFdtControlBase::IsEnabled() const
{
    return m_dataEnabled && IsEditable();
}

void CFdtControlBase::SetLabelLines(unsigned lines)
{
    m_labelLines = lines;
    UpdateLabelHeight();
}

void CFdtControlBase::UpdateLabelHeight()
{
    if (m_labelLines > 1)
        m_metrics.labelHeight = static_cast<int>(m_labelLines * GetTextHeight(L"("));
}

void CFdtControlBase::SetValidator(std::unique_ptr<IValidator> validator)
{
    // The old one may be in the middle of asking the DTM for its error text.
    if (auto old = std::exchange(m_validator, std::move(validator)))
        DestroyLater(std::move(old));
}

bool CFdtControlBase::RunValidator(const Variant& value)
{
    IValidator* validator = m_validator.get();
    const bool valid = !validator || validator->Validate(value);
    m_validationError = valid ? L"" : validator->GetErrorText();
    return valid;
}

void CFdtControlBase::UpdateStateIcon()
{
    const auto show = [this](ControlState state) {
        ShowState(state, m_enableIconTooltip ? GetStateTooltipText(state, GetTextResource()) : L"");
    };

    if (!m_available)
        show(ControlStateNotAvailable);
    else if (m_refreshing && m_shownStates.refreshing)
        show(ControlStateRefreshing);
    else if (!Validate())
        ShowState(ControlStateError, GetValidationErrorText());
    else if (HasSemanticError())
        ShowState(ControlStateError, GetSemanticErrorText());
    else if (IsModified() && m_shownStates.modified)
        show(ControlStateModified);
    else
        show(ControlStateNormal);
}

void CFdtControlBase::ShowState(ControlState state, std::wstring_view tooltip)
{
    SetStateIcon(m_stateIcon, IconOf(state));
    SetTooltip(m_stateIcon, tooltip);
    if (std::exchange(m_state, state) != state)
        m_view.UpdateViewState(m_controlId);
}

void CFdtControlBase::SetStateIcon(HWND window, HICON icon)
{
    if (window && Send(window, STM_GETICON) != reinterpret_cast<LRESULT>(icon))
        Send(window, STM_SETICON, icon);
}

std::wstring CFdtControlBase::GetStateTooltipText(ControlState state, const ITextResource* texts)
{
    if (!texts)
        return {};

    switch (state)
    {
    case ControlStateModified: return texts->GetTextById(ETextId::ValueModified);
    case ControlStateRefreshing: return texts->GetTextById(ETextId::ValueRefreshing);
    case ControlStateNotAvailable: return texts->GetTextById(ETextId::ValueNotAvailable);
    default: return {};
    }
}

void CFdtControlBase::FollowFocus(const Message& message)
{
    if (message.id == WM_SETFOCUS)
        m_fieldHasFocus = true;
    else if (message.id == WM_KILLFOCUS)
        m_fieldHasFocus = false;
}

void CFdtControlBase::CreateLabel(DWORD style)
{
    m_label = CreateStatic(style, RectAt(0, 0, m_metrics.labelWidth, m_metrics.labelHeight));
}

void CFdtControlBase::CreateStateIcon()
{
    CreateStateIcon({m_metrics.labelWidth + m_metrics.labelToIconGap, 0});
}

void CFdtControlBase::CreateStateIcon(POINT position)
{
    m_stateIcon = AddWindow(CreateChild({.parent = m_view.GetWindow(),
                                         .className = WC_STATICW,
                                         .style = WS_CHILD | WS_VISIBLE | SS_NOTIFY | SS_ICON,
                                         .bounds = RectAt(position.x, position.y, IconSize, IconSize)}));
    SetStateIcon(m_stateIcon, IconOf(ControlStateNormal));
}

void CFdtControlBase::CreateUnit(DWORD style)
{
    const int x = FieldBounds().right + m_metrics.controlToUnitGap;
    m_unit = CreateStatic(style, RectAt(x, 0, m_metrics.unitWidth, m_metrics.unitHeight));
}

HWND CFdtControlBase::CreateStatic(DWORD style, const RECT& bounds, HFONT font)
{
    return AddWindow(CreateChild(InView({.className = WC_STATICW, .style = style, .bounds = bounds, .font = font})));
}

void CFdtControlBase::CreateField(Window& field, WindowArgs args)
{
    field.CreateHwnd(InView(args));
    AddWindow(field.Hwnd());
}

RECT CFdtControlBase::FieldBounds() const
{
    const int x = m_metrics.labelWidth + m_metrics.labelToIconGap + IconSize + m_metrics.iconToControlGap;
    return RectAt(x, 0, m_metrics.controlWidth, m_metrics.controlHeight);
}

WindowArgs CFdtControlBase::InView(WindowArgs args) const
{
    args.parent = m_view.GetWindow();
    if (!args.font)
        args.font = DefaultGuiFont();
    return args;
}

HWND CFdtControlBase::AddWindow(HWND window)
{
    if (window)
        m_windows.push_back(window);
    return window;
}

void CFdtControlBase::AttachLabelAndIcon(HWND label, HWND icon)
{
    m_label = AttachStatic(label, SS_NOTIFY);
    m_stateIcon = AttachStatic(icon, SS_NOTIFY);
}

HWND CFdtControlBase::AttachStatic(HWND window, DWORD addedStyle)
{
    m_attached = true;
    if (!IsWindow(window))
        return nullptr;
    AddStyle(window, addedStyle);
    return AddWindow(window);
}

bool CFdtControlBase::AttachField(Window& field, HWND window)
{
    m_attached = true;
    return field.Subclass(window) && AddWindow(window);
}

bool CFdtControlBase::AttachInputField(Window& field, HWND window)
{
    const bool attached = AttachField(field, window);
    if (attached && !IsWindowEnabled(window))
        SetDisabledByLayout(true);
    // It may have had the focus before its messages came to us.
    m_fieldHasFocus = attached && GetFocus() == window;
    return attached;
}

void CFdtControlBase::ReadAvailable(const XmlNode& data)
{
    m_available = data.Attribute(L"available") != L"0";
}

void CFdtControlBase::ReadModified(const XmlNode& data)
{
    m_modified = data.Attribute(L"modified") == L"1";
}

void CFdtControlBase::ReadRefreshing(const XmlNode& data)
{
    m_refreshing = data.Attribute(L"refreshing") == L"1";
}

void CFdtControlBase::ReadSemanticError(const XmlNode& data, std::wstring_view attribute)
{
    m_semanticError = data.Attribute(attribute);
}

void CFdtControlBase::ReadEnabled(const XmlNode& data)
{
    m_dataEnabled = IsTrueOrAbsent(data, L"enabled");
    UpdateEnableState();
}

void CFdtControlBase::ReadVisible(const XmlNode& data)
{
    ShowControl(IsTrueOrAbsent(data, L"visible"));
}

void CFdtControlBase::ReadHelpContextId(const XmlNode& data)
{
    if (const std::wstring id = data.Attribute(L"helpContextID", L"-1"); id != L"-1")
        m_helpContextId = CConversions::to_ulong(id);
}

void CFdtControlBase::ReadTooltip(const XmlNode& data, HWND window)
{
    if (const auto tooltip = data.Attribute(L"tooltip"))
        SetTooltip(window, *tooltip);
}

void CFdtControlBase::ReadLabel(const XmlNode& data, HWND window)
{
    if (const auto label = data.Attribute(L"label"))
        SetWindowTextString(window, *label);
}

void CFdtControlBase::ReadUnit(const XmlNode& data, HWND window)
{
    if (const auto unit = data.Attribute(L"unit"))
        SetWindowTextString(window, *unit);
}

void CFdtControlBase::ReadValidator(const XmlNode& element)
{
    ICustomValidatorFactory* customFactory = m_controller ? m_controller->GetCustomValidatorFactory() : nullptr;
    SetValidator(CValidatorFactory::Instance().CreateValidator(element, GetTextResource(), customFactory));
}

void CFdtControlBase::RaiseEvent(CUIEventBase& event)
{
    if (!CanRaiseEvents())
        return;
    m_controller->HandleEvent(event);
    if (event.HasError())
        SetSemanticError(event.GetErrorText());
}

FocusSuccessor CFdtControlBase::NextFocus() const
{
    return FocusSuccessorOf(m_controller);
}

bool CFdtControlBase::IsEditable() const
{
    return !m_controller || m_controller->IsEditable();
}

const ITextResource* CFdtControlBase::GetTextResource() const
{
    return m_controller ? m_controller->GetTextResource() : nullptr;
}

void CFdtControlBase::SetTooltip(HWND window, std::wstring_view text)
{
    if (!window)
        return;
    if (text.empty())
        m_view.RemoveTool(window);
    else
        m_view.AddTool(window, text);
}

int CFdtControlBase::GetTextWidth(std::wstring_view text, HFONT font) const
{
    return MeasureText(m_view.GetWindow(), text, font).cx;
}

int CFdtControlBase::GetTextHeight(std::wstring_view text, HFONT font) const
{
    return MeasureText(m_view.GetWindow(), text, font).cy;
}

bool CFdtControlBase::UnionWindowRect(RECT& screenRect, HWND window)
{
    RECT added{};
    if (!GetWindowRect(window, &added))
        return false;

    // Not UnionRect, which would leave out a window without width, such as an empty label.
    if (constexpr RECT none{}; EqualRect(&screenRect, &none))
        screenRect = added;
    screenRect = {std::min(screenRect.left, added.left), std::min(screenRect.top, added.top),
                  std::max(screenRect.right, added.right), std::max(screenRect.bottom, added.bottom)};
    return true;
}

bool CFdtControlBase::OffsetWindow(HWND window, int dx, int dy)
{
    if (!IsWindow(window))
        return false;
    const RECT bounds = Bounds(window);
    SetPosition(window, {bounds.left + dx, bounds.top + dy});
    return true;
}

} // namespace zelvan
