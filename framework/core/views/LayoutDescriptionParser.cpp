/*
 * Reads a layout description and makes from it the entries of the navigation tree and the generic
 * views with their controls. ParseLayout drives it: first the tree, then the views, and last the
 * selection, because selecting an entry may show its view, which must be registered by then.
 * Finished views pass to the controller, while the parser keeps only the lent pointers from Init.
 * Several calls on the way may reach code that closes the control, so windows are checked again
 * after them.
 */
#include "framework/core/views/LayoutDescriptionParser.h"

#include "framework/controls/FdtControlBase.h"
#include "framework/controls/FdtControlFactory.h"
#include "framework/core/api/IUIController.h"
#include "framework/core/areas/NavigationArea.h"
#include "framework/core/util/Conversions.h"
#include "framework/core/util/GlobalUtilities.h"
#include "framework/core/views/GenericApplicationView.h"
#include "framework/core/views/LayoutManagers.h"
#include "platform/CallScope.h"
#include "platform/win/Focus.h"

#include <algorithm>

namespace zelvan
{
namespace
{

// Puts the global label width back at the end of the scope.
class SavedLabelWidth
{
public:
    SavedLabelWidth() = default;
    ~SavedLabelWidth() { CFdtControlBase::SetGlobalLabelWidth(m_width); }
    // A copy would put the width back a second time, at the end of its own scope.
    SavedLabelWidth(const SavedLabelWidth&) = delete;
    SavedLabelWidth& operator=(const SavedLabelWidth&) = delete;

private:
    int m_width = CFdtControlBase::GetGlobalLabelWidth();
};

// 0 when the attribute is absent or no number.
unsigned long ReadId(const XmlNode& element, std::wstring_view attribute)
{
    return CGlobalUtilities::TextToULong(element.Attribute(attribute, L"0"));
}

} // namespace

// Must run before ParseLayout, which uses the controller and the navigation area without a check
// for null.
void CLayoutDescriptionParser::Init(HWND viewParent, IUIController* controller, CNavigationArea* navigation,
                                    const ITextResource* texts)
{
    m_viewParent = viewParent;
    m_controller = controller;
    m_navigation = navigation;
    m_texts = texts;
}

void CLayoutDescriptionParser::ParseLayout(std::wstring_view layout)
{
    const XmlNode document = XmlNode::Parse(layout);
    if (!document)
        return;

    const CallScope scope;
    // The view's id is copied because the rebuild removes the entries, and with them the one that
    // is selected now.
    const NavigationEntry* selected = m_navigation->GetEntry(TreeView_GetSelection(m_navigation->Hwnd()));
    const auto selectedView = selected ? std::optional{selected->viewId} : std::nullopt;

    const bool rebuilt = BuildNavigationArea(document);
    BuildApplicationArea(document);

    // With nothing selected before, the root item is taken. A view that was selected but has no
    // item in the new tree leaves the selection alone.
    const HTREEITEM item = selectedView ? m_navigation->GetItemOfView(*selectedView) : m_navigation->GetRootItem();
    if (!rebuilt || !item)
        return;
    TreeView_SelectItem(m_navigation->Hwnd(), item);
    // Showing the view may have closed the whole control.
    MoveFocusWithin(m_controller->GetControlWindow(), m_navigation->Hwnd());
}

bool CLayoutDescriptionParser::BuildNavigationArea(const XmlNode& document)
{
    const auto entries = document.SelectAll(L"//NavigationArea/Entry");
    // A description without entries keeps the old tree, so an update may bring views alone.
    if (!entries.empty())
        m_navigation->RemoveAllEntries();
    for (const XmlNode& element : entries)
        AddNavigationEntry(TVI_ROOT, element);

    // Applies even when no entries came. Any value other than "1" changes nothing; it does not
    // bring a hidden area back.
    if (CGlobalUtilities::GetXPathValue(document, L"//NavigationArea/@hide") == L"1")
        m_controller->HideNavigation(true);
    return !entries.empty();
}

void CLayoutDescriptionParser::AddNavigationEntry(HTREEITEM parent, const XmlNode& element)
{
    NavigationEntry* entry = m_navigation->AddEntry(ReadId(element, L"assignedApplicationViewId"),
                                                    element.Attribute(L"label", L""), parent, TVI_LAST);
    // The children of an entry that could not be added are left out too.
    if (!entry)
        return;

    entry->tag = element.Attribute(L"tag", L"");
    // Taken before the recursion, which adds further entries, so that nothing afterwards depends
    // on the pointer.
    const HTREEITEM item = entry->item;
    for (const XmlNode& child : element.SelectAll(L"./Entry"))
        AddNavigationEntry(item, child);
}

void CLayoutDescriptionParser::BuildApplicationArea(const XmlNode& document)
{
    const XmlNode area = document.Select(L"//ApplicationArea");
    if (!area)
        return;

    const bool enableIconTooltip = CFdtControlFactory::ReadEnableIconTooltip(document);
    for (const XmlNode& element : area.SelectAll(L"./GenericView"))
    {
        // One view that gets no window does not stop the others.
        auto view = CreateGenericView(element, enableIconTooltip);
        if (!view)
            continue;

        // Destroying the old view may call the DTM, which may close the control or bring a newer view of this id.
        const ViewId viewId = view->GetViewId();
        m_controller->DestroyViewById(viewId);
        // The window is asked for again because the call above may have destroyed it. Such a view
        // is not offered for registration.
        if (!view->GetWindow() || !m_controller->RegisterView(viewId, std::move(view)))
            m_controller->DestroyView(std::move(view));
    }
}

std::unique_ptr<IApplicationView> CLayoutDescriptionParser::CreateGenericView(const XmlNode& element,
                                                                              bool enableIconTooltip)
{
    // The order matters: the window comes first, since the help id, the font and the controls need
    // it. The view id and the layout manager must be set before FillView, because AddControl
    // passes both on to each control as it is added and does not catch up later.
    auto view = std::make_unique<CGenericApplicationView>();
    if (!view->Create(m_viewParent))
        return nullptr;

    view->SetViewId(ReadId(element, L"viewId"));
    view->SetController(m_controller);
    SetWindowContextHelpId(view->Hwnd(), ReadId(element, L"helpContextId"));
    view->SetTextResource(m_texts);
    SetFont(view->Hwnd(), DefaultGuiFont());
    // Without the attribute the controls stay where they are. An unknown name gives no manager at
    // all, which AddControl and FillView allow for.
    view->SetLayoutManager(CLayoutManagerFactory::GetInstance().CreateLayoutManager(
        element.Attribute(L"layoutManager", L"DummyLayout"), view.get()));

    try
    {
        FillView(*view, element, enableIconTooltip);
    }
    catch (...)
    {
        m_controller->DestroyView(std::move(view));
        throw;
    }
    return view;
}

void CLayoutDescriptionParser::FillView(CGenericApplicationView& view, const XmlNode& element, bool enableIconTooltip)
{
    // Restored on each way out, exceptions included, so the width measured for one view does not
    // reach the next.
    const SavedLabelWidth savedLabelWidth;
    // The width is in force only until this function returns, so it has to be set before the first
    // control is created.
    if (CConversions::to_bool(element.Attribute(L"autoSizeLables", L"")))
        CFdtControlBase::SetGlobalLabelWidth(MeasureLabelWidth(element, view));

    const ControlSite site{view, m_controller, enableIconTooltip};
    for (const XmlNode& child : element.Children())
    {
        // AddControl ignores a null from the factory, and of two controls with the same id the
        // first one stays.
        view.AddControl(
            CFdtControlFactory::GetInstance().CreateControl(child, site, m_controller->GetCustomControlFactory()));
        // A control that asks for a text calls the DTM, which may close the whole control.
        if (!view.Hwnd())
            return;
    }
    // Runs once, after the last control, because the column width depends on all the items.
    if (ILayoutManager* manager = view.GetLayoutManager())
        manager->DoLayout();
}

// Measured in the default font of the device context, whose greater width is the labels' only margin.
int CLayoutDescriptionParser::MeasureLabelWidth(const XmlNode& element, const IApplicationView& view)
{
    // Only direct children count. Labels 40, 75 and 60 wide give 75; an element without children
    // gives 0.
    LONG width = 0;
    for (const XmlNode& child : element.Children())
        width = std::max(width, MeasureText(view.GetWindow(), child.Attribute(L"label", L"")).cx);
    return width;
}

} // namespace zelvan
