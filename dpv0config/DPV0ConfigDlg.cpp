#include "dpv0config/DPV0ConfigDlg.h"

#include "dpv0config/Actions.h"
#include "dpv0config/Resources.h"
#include "dpv0config/WriteAccess.h"
#include "framework/controls/FdtControlFactory.h"
#include "framework/core/api/IActionArea.h"
#include "framework/core/text/ITextResource.h"
#include "framework/core/util/GlobalUtilities.h"

#include <algorithm>
#include <ranges>

namespace zelvan::dpv0config
{
namespace
{

constexpr std::wstring_view SlotElements = L"//SlotList/Slot";

// Around the group boxes, inside them, and between the rows.
constexpr int Gap = 10;
// From the top of a group box to its first row.
constexpr int CaptionHeight = 30;

long ReadId(const XmlNode& element, std::wstring_view attribute)
{
    return CConversions::to_int(element.Attribute(attribute, L""));
}

// Stacks rows inside the group boxes.
struct Column
{
    int y;
    int width = 0;

    void Place(auto& row)
    {
        row.MoveTo(2 * Gap, y);
        const SIZE size = row.GetSize();
        width = std::max<int>(width, size.cx);
        y += size.cy + Gap;
    }
};

// Keeps a window from being painted until the end of the scope.
class UpdateLock
{
public:
    explicit UpdateLock(HWND window) : m_locked{window && LockWindowUpdate(window)} {}
    ~UpdateLock()
    {
        // There is only one lock, and somebody else may be holding it.
        if (m_locked)
            LockWindowUpdate(nullptr);
    }
    UpdateLock(const UpdateLock&) = delete;
    UpdateLock& operator=(const UpdateLock&) = delete;

private:
    const bool m_locked;
};

} // namespace

CDPV0ConfigDlg::CDPV0ConfigDlg(const CEditModelBase& model)
    : CApplicationViewBase{IDD_CONFIGURATION_VIEW}, m_model{model}
{
}

void CDPV0ConfigDlg::OnInitDialog()
{
    CreateGroupBox(m_moduleBox);
    CreateGroupBox(m_parameterBox);
    LoadModulesAndSlots();
    ReloadUserParameters();
    ArrangeControls(true);
    SetGroupCaptions();
    Repaint(Hwnd());
    UpdateWindow(Hwnd());
    UpdateEnableStates();
}

void CDPV0ConfigDlg::CreateGroupBox(Window& box)
{
    box.CreateHwnd({.parent = Hwnd(),
                    .className = WC_BUTTONW,
                    .style = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | BS_GROUPBOX,
                    .exStyle = WS_EX_NOPARENTNOTIFY,
                    .font = DefaultGuiFont()});
}

void CDPV0ConfigDlg::SetGroupCaptions()
{
    const std::wstring modules = GetTextResource()->GetText(L"MODULE_SELECTION_TAG");
    const std::wstring parameters = GetTextResource()->GetText(L"USER_PARAMETER_TAG");
    SetText(m_moduleBox.Hwnd(), modules);
    SetText(m_parameterBox.Hwnd(), parameters);
}

void CDPV0ConfigDlg::LoadModulesAndSlots()
{
    ClearModulesAndSlots();
    const bool loaded = IgnoreFailure([this] {
        const XmlNode configuration = XmlNode::Parse(DPV0ConfigurationAccess{Dtm()}.GetConfiguration());
        ReadConfiguration(configuration);
        m_configuration = configuration;
    });
    if (!loaded)
        ClearModulesAndSlots();
}

// Of two modules or slots with the same id the first one counts.
void CDPV0ConfigDlg::ReadConfiguration(const XmlNode& configuration)
{
    for (const XmlNode& element : configuration.SelectAll(L"//ModuleList/Module"))
    {
        const long id = ReadId(element, L"moduleID");
        m_modules.try_emplace(id, element.Attribute(L"moduleName", L""), id);
    }

    std::map<long, CProfibusModuleSlot> slots;
    for (const XmlNode& element : configuration.SelectAll(SlotElements))
    {
        CProfibusModuleSlot slot{.id = ReadId(element, L"slotID"),
                                 .name = element.Attribute(L"slotName", L""),
                                 .selectedModule = ReadId(element, L"selModuleID"),
                                 .isProtected = CConversions::to_bool(element.Attribute(L"isProtected", L""))};
        m_locked |= slot.isProtected;
        if (slots.contains(slot.id))
            continue;
        for (const XmlNode& possible : element.SelectAll(L"./PossibleModule"))
            slot.allowedModules.push_back(ReadId(possible, L"moduleID"));
        slots.emplace(slot.id, slot);
    }

    // Tab follows the order in which the rows are made.
    for (const auto& [id, slot] : slots)
        AddRow(slot);
}

void CDPV0ConfigDlg::AddRow(const CProfibusModuleSlot& slot)
{
    auto combo = std::make_unique<CFdtComboBoxCtrl>(*this, GetController(), true);
    combo->Create();
    if (!combo->Hwnd())
        return;

    CProfibusSlotUI& row = m_rows.try_emplace(slot.id, slot, m_modules).first->second;
    row.AttachComboBox(std::move(combo));
    row.SelectModule(slot.selectedModule);
}

void CDPV0ConfigDlg::ClearModulesAndSlots()
{
    m_rows.clear();
    m_modules.clear();
}

XmlNode CDPV0ConfigDlg::ConfigurationWithSelections() const
{
    std::map<long, long> selections;
    for (const auto& [slotId, row] : m_rows)
    {
        // The user cannot change a protected slot, and its module may be one that its list lacks.
        if (!row.IsProtected())
            selections[slotId] = row.GetSelectedModuleId();
    }

    const XmlNode copy = m_configuration.Clone();
    for (const XmlNode& element : copy.SelectAll(SlotElements))
    {
        // Taking it out leaves a later slot of the same id as it is.
        if (const auto selection = selections.extract(ReadId(element, L"slotID")))
            element.SetAttribute(L"selModuleID", CConversions::from_long(selection.mapped()));
    }
    return copy;
}

void CDPV0ConfigDlg::ApplySlotSelection()
{
    // Rows without windows would all go back as having no module.
    if (m_configuration && Hwnd())
    {
        IgnoreFailure([this] { StoreConfiguration(); });
        IgnoreFailure(
            [this] { DtmUIRequests{Dtm()}.SendCommand(UI_ID_DPV0_CONFIGURATION, CMD_CONFIGURATION_APPLIED); });
    }
    UpdateControlStates();
}

void CDPV0ConfigDlg::StoreConfiguration()
{
    // The user may choose again while the DTM stores, and that choice is not stored.
    std::map<long, int> sent;
    for (const auto& [slotId, row] : m_rows)
        sent.emplace(slotId, row.GetSelection());
    const XmlNode configuration = ConfigurationWithSelections();
    if (!DPV0ConfigurationAccess{Dtm()}.SetConfiguration(configuration.Xml()))
        return;
    m_configuration = configuration;
    for (auto& [slotId, row] : m_rows)
        row.MarkSaved(sent.at(slotId));
}

bool CDPV0ConfigDlg::HasModifiedSlot() const
{
    return std::ranges::any_of(std::views::values(m_rows), &CProfibusSlotUI::IsModified);
}

bool CDPV0ConfigDlg::IsModified() const
{
    return HasModifiedSlot() || std::ranges::any_of(GetControls(), [](const IFdtControl* control) {
               return control->GetState() == ControlStateModified || control->GetState() == ControlStateError;
           });
}

bool CDPV0ConfigDlg::ShowsUncommittedValue() const
{
    return std::ranges::any_of(GetControls(), &IFdtControl::ShowsUncommittedValue);
}

void CDPV0ConfigDlg::OnSlotSelectionChanged()
{
    ++m_slotChoices;
    const UpdateLock lock{Hwnd()};
    ReloadUserParameters();
    ArrangeControls(false);
    Repaint(Hwnd());
}

void CDPV0ConfigDlg::ReloadUserParameters()
{
    RemoveUserParameterControls();
    const unsigned reload = ++m_parameterReloads;
    // The controls of a newer rebuild are none of this one's business, also when this one fails.
    if (m_configuration && Hwnd() && !IgnoreFailure([&] { CreateUserParameterControls(reload); }) &&
        IsLatestReload(reload))
        RemoveUserParameterControls();
    CApplicationViewBase::UpdateEnableStates();
    UpdateViewState(NoControl);
}

void CDPV0ConfigDlg::CreateUserParameterControls(unsigned reload)
{
    // While the DTM is being asked, the control may be closed or another selection may overtake this one.
    const auto isCurrent = [this, reload] { return Hwnd() && IsLatestReload(reload); };

    const std::wstring configuration = ConfigurationWithSelections().Xml();
    const XmlNode layout = XmlNode::Parse(DPV0ConfigurationAccess{Dtm()}.GetUserParameters(configuration));
    if (const XmlNode parameters = layout ? layout.Select(L"//GenericView") : XmlNode{})
    {
        // As in a layout description, the document as a whole decides on the state icons' tooltips.
        const ControlSite site{*this, GetController(), CFdtControlFactory::ReadEnableIconTooltip(layout)};
        for (const XmlNode& element : parameters.Children())
        {
            if (isCurrent())
                AddControl(CFdtControlFactory::GetInstance().CreateControl(element, site, nullptr));
        }
    }
    if (const DtmUIRequests requests{Dtm()}; requests && isCurrent())
    {
        const std::wstring values = requests.GetViewValues(UI_ID_DPV0_CONFIGURATION, GetListOfControls());
        if (isCurrent())
            UpdateControls(values);
    }
}

void CDPV0ConfigDlg::ArrangeControls(bool full)
{
    // Windows are placed in client coordinates, which are the content's only while it is not scrolled.
    const POINT scrolled = GetScrollPosition().value_or(POINT{});
    SetScrollPosition({});

    Column column{.y = Gap + CaptionHeight};
    if (full)
    {
        for (auto& [slotId, row] : m_rows)
            column.Place(row);
    }
    else
    {
        const RECT box = Bounds(m_moduleBox.Hwnd());
        column = {.y = box.bottom, .width = Width(box) - 2 * Gap};
    }
    const int slotsEnd = column.y;

    const int parametersTop = slotsEnd + Gap;
    column.y = parametersTop + CaptionHeight;
    const std::vector<IFdtControl*> controls = GetControls();
    for (IFdtControl* control : controls)
    {
        if (auto* item = dynamic_cast<ILayoutItem*>(control))
            column.Place(*item);
    }

    const int boxesRight = column.width + 3 * Gap;
    if (full)
        SetBounds(m_moduleBox.Hwnd(), {Gap, Gap, boxesRight, slotsEnd});
    SetBounds(m_parameterBox.Hwnd(), {Gap, parametersTop, boxesRight, column.y});
    SetShown(m_parameterBox.Hwnd(), !controls.empty());
    // A new window comes below its siblings, and a box would hide those in it that clip their siblings.
    for (const HWND box : {m_moduleBox.Hwnd(), m_parameterBox.Hwnd()})
        SetWindowPos(box, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);

    SetContentSize({boxesRight + Gap, column.y + Gap});
    // The row that the user is changing stays in sight.
    SetScrollPosition(scrolled);
}

void CDPV0ConfigDlg::UpdateViewState(ControlId controlId)
{
    CApplicationViewBase::UpdateViewState(controlId);
    UpdateControlStates();
}

void CDPV0ConfigDlg::UpdateEnableStates()
{
    CApplicationViewBase::UpdateEnableStates();
    UpdateControlStates();
}

void CDPV0ConfigDlg::UpdateControlStates()
{
    const bool editable = GetController()->IsEditable();
    for (auto& [slotId, row] : m_rows)
        row.SetEnabled(editable && !m_locked);

    if (IActionArea* actions = GetController()->GetActionArea())
    {
        const bool canApply = editable && GetViewState() != EViewState::Error;
        actions->EnableAction(ACTION_APPLY, canApply && IsModified());
        actions->EnableAction(ACTION_OK, canApply);
    }
}

void CDPV0ConfigDlg::UpdateUI(long id, std::wstring_view text)
{
    if (id == NOTIFY_WRITE_ACCESS)
    {
        m_locked = !GrantsWriteAccess(text);
        UpdateControlStates();
    }
    else if (id == NOTIFY_DTM_INFO)
    {
        IgnoreFailure([&] {
            if (CGlobalUtilities::GetXPathValue(XmlNode::Parse(text), L"//@languageChanged") == L"1")
                SetGroupCaptions();
        });
    }
}

} // namespace zelvan::dpv0config
