#include "framework/core/views/ApplicationViewBase.h"

#include "framework/core/api/IUIController.h"
#include "framework/core/services/TabNavigationHook.h"
#include "framework/core/services/ToolTipManager.h"
#include "framework/core/util/Conversions.h"
#include "platform/CallScope.h"

#include <unordered_map>

namespace zelvan
{
namespace
{

// The first ControlData element of each tag.
std::unordered_map<std::wstring, XmlNode> IndexByTag(const XmlNode& document)
{
    std::unordered_map<std::wstring, XmlNode> index;
    for (XmlNode& element : document.SelectAll(L"//ControlData"))
    {
        if (auto tag = element.Attribute(L"tag"))
            index.try_emplace(std::move(*tag), std::move(element));
    }
    return index;
}

} // namespace

CApplicationViewBase::~CApplicationViewBase()
{
    // The controls' windows send their last messages while the controls and this view are still there.
    m_controller = nullptr;
    DestroyHwnd();
}

// A control may call out, and whatever answers may remove controls or destroy the view. Those are left out from then
// on.
template <class Action>
void CApplicationViewBase::ForEachEntry(Action action)
{
    const CallScope scope;
    for (const IFdtControl* control : GetControls())
    {
        const auto held = m_controls.find(control->GetControlId());
        if (Hwnd() && held != m_controls.end() && held->second.control.get() == control)
            action(held->second);
    }
}

void CApplicationViewBase::AddControl(std::unique_ptr<IFdtControl> control)
{
    if (!control)
        return;
    const ControlId id = control->GetControlId();
    if (m_controls.contains(id))
        return Discard(std::move(control));

    if (m_layoutManager)
        m_layoutManager->AddItem(dynamic_cast<ILayoutItem*>(control.get()));
    control->SetViewId(m_viewId);
    const ControlState state = control->GetState();
    ++m_controlsInState[state];
    m_controls.emplace(id, Entry{std::move(control), state});
}

void CApplicationViewBase::Activate()
{
    if (m_active)
        return;

    // A hosted dialog remembers its place in the unscrolled view.
    const POINT offset = m_scroller.GetOffset();
    ForEachEntry([this](const Entry& entry) {
        if (IFdtControl& control = *entry.control; control.IsExternalWindow())
        {
            m_scroller.SetOffset({});
            control.AttachToView(*this);
            control.RestorePosition();
        }
    });
    m_scroller.SetOffset(offset);

    m_active = true;
    CToolTipManager::AddToolTip(Hwnd(), m_toolTip);
}

void CApplicationViewBase::Deactivate()
{
    if (std::exchange(m_active, false))
        CToolTipManager::RemoveToolTip(m_toolTip);
}

void CApplicationViewBase::UpdateControls(std::wstring_view controlData)
{
    const XmlNode document = XmlNode::Parse(controlData);
    if (!document)
        return;

    const auto elements = IndexByTag(document);
    const auto update = ++m_updateCount;
    ForEachEntry([&](Entry& entry) {
        // An update that arrived in the middle of this one has the newer data.
        const auto element = elements.find(entry.control->GetTag());
        if (element == elements.end() || entry.update > update)
            return;
        entry.update = update;
        // Data that one control cannot take must not keep the others at values that are no longer current. What the
        // control applied before it failed stays applied.
        IgnoreFailure([&] { entry.control->Update(element->second); });
    });
}

void CApplicationViewBase::AddTool(HWND window, std::wstring_view tooltip)
{
    m_toolTip.AddTool(window, tooltip);
}

void CApplicationViewBase::RemoveTool(HWND window)
{
    m_toolTip.RemoveTool(window);
}

void CApplicationViewBase::UpdateViewState(ControlId controlId)
{
    if (const auto held = m_controls.find(controlId); held != m_controls.end())
    {
        Entry& entry = held->second;
        --m_controlsInState[entry.state];
        entry.state = entry.control->GetState();
        ++m_controlsInState[entry.state];
    }

    const EViewState state = HighestState();
    if (m_controller && std::exchange(m_viewState, state) != state)
        m_controller->OnViewStateChanged(m_viewId);
}

std::wstring CApplicationViewBase::GetListOfControls() const
{
    const XmlNode document = XmlNode::Parse(L"<ListOfControls/>");
    const XmlNode list = document.Child(L"ListOfControls");
    list.SetAttribute(L"id", CConversions::from_ulong(m_viewId));
    for (const IFdtControl* control : GetControls())
        list.AppendElement(L"Control").SetAttribute(L"tag", control->GetTag());
    return document.Xml();
}

void CApplicationViewBase::UpdateEnableStates()
{
    ForEachEntry([](const Entry& entry) { entry.control->UpdateEnableState(); });
}

void CApplicationViewBase::DetachHostedDialogs()
{
    ForEachEntry([this](const Entry& entry) {
        if (entry.control->IsExternalWindow())
            HandBackHostedDialog(*entry.control);
    });
}

void CApplicationViewBase::SetContentSize(SIZE size)
{
    m_scroller.SetOffset({});
    m_scroller.SetContentSize(size);
}

MessageResult CApplicationViewBase::OnMessage(const Message& message)
{
    switch (message.id)
    {
    case WM_INITDIALOG:
        m_toolTip.Create(Hwnd());
        OnInitDialog();
        // The focus stays where it is.
        return FALSE;
    case WM_DESTROY:
        // The tooltip is a pop-up, which would stay as long as the host's top-level window.
        m_toolTip.DestroyHwnd();
        return NotHandled;
    case UM_ENSURE_VISIBLE: m_scroller.ScrollIntoView(reinterpret_cast<HWND>(message.wParam)); return 0;
    case WM_HELP:
        if (m_controller)
            m_controller->ShowHelp(m_viewId, static_cast<HelpContextId>(message.Data<HELPINFO>().dwContextId));
        return TRUE;
    default: {
        const MessageResult scrolled = m_scroller.OnMessage(message);
        return scrolled ? scrolled : ReflectToChild(message);
    }
    }
}

std::vector<IFdtControl*> CApplicationViewBase::GetControls() const
{
    std::vector<IFdtControl*> controls;
    for (const auto& [id, entry] : m_controls)
        controls.push_back(entry.control.get());
    return controls;
}

void CApplicationViewBase::RemoveAllControls()
{
    // The view forgets them first, since a field that loses the focus commits its text and may bring on an update.
    const CallScope scope;
    if (m_layoutManager)
        m_layoutManager->RemoveAllItems();
    m_controlsInState = {};
    for (auto& [id, entry] : std::exchange(m_controls, {}))
        Discard(std::move(entry.control));
    UpdateViewState(NoControl);
}

void CApplicationViewBase::HandBackHostedDialog(IFdtControl& control) const
{
    if (m_controller)
        control.ReparentTo(m_controller->GetViewParentWindow());
}

void CApplicationViewBase::Discard(std::unique_ptr<IFdtControl> control) const
{
    // Destroy would close a hosted dialog.
    if (control->IsExternalWindow())
        HandBackHostedDialog(*control);
    else
        control->Destroy();
    DestroyLater(std::move(control));
}

EViewState CApplicationViewBase::HighestState() const
{
    constexpr std::pair<ControlState, EViewState> ranking[] = {{ControlStateError, EViewState::Error},
                                                               {ControlStateNotAvailable, EViewState::NotAvailable},
                                                               {ControlStateRefreshing, EViewState::Refreshing},
                                                               {ControlStateModified, EViewState::Modified}};
    for (const auto& [controlState, viewState] : ranking)
    {
        if (m_controlsInState[controlState] > 0)
            return viewState;
    }
    return EViewState::Normal;
}

} // namespace zelvan
