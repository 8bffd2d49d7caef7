/*
 * Presents several views as one, with a tab strip that owns the pages. Data and UI updates go to
 * the current page, whereas the state, the enable states and the release of hosted dialogs concern
 * all pages. Activation, deactivation and a change of tab meet in OnTabChanged, which tells the
 * controller the id of the page, not that of this view.
 */
#include "framework/core/views/TabbedApplicationView.h"

#include "framework/core/api/IUIController.h"
#include "framework/core/events/ViewEvents.h"

#include <algorithm>

namespace zelvan
{

CTabbedApplicationViewBase::~CTabbedApplicationViewBase()
{
    // The strip and the pages send their last messages while their objects are still there.
    m_controller = nullptr;
    // Must happen here: after this body m_tabs is destroyed, and messages would no longer reach
    // this class's OnMessage.
    DestroyHwnd();
}

bool CTabbedApplicationViewBase::AddPage(std::wstring_view text, std::unique_ptr<IApplicationView> page)
{
    return m_tabs.AddPage(text, std::move(page));
}

void CTabbedApplicationViewBase::Activate()
{
    m_active = true;
    // There is no check for a repeated call, so each one sends the controller another event.
    OnTabChanged(GetCurrentPage(), nullptr);
}

void CTabbedApplicationViewBase::Deactivate()
{
    m_active = false;
    OnTabChanged(nullptr, GetCurrentPage());
}

void CTabbedApplicationViewBase::UpdateControls(std::wstring_view controlData)
{
    // Pages in the background do not get the data, and without a page it is dropped.
    if (IApplicationView* page = GetCurrentPage())
        page->UpdateControls(controlData);
}

EViewState CTabbedApplicationViewBase::GetViewState() const
{
    // std::max goes by the enumerators' values, so EViewState has to ascend in severity from
    // Normal.
    EViewState state = EViewState::Normal;
    for (int i = 0; i < m_tabs.GetPageCount(); ++i)
        state = std::max(state, m_tabs.GetPage(i)->GetViewState());
    return state;
}

void CTabbedApplicationViewBase::UpdateUI(long id, std::wstring_view text)
{
    if (IApplicationView* page = GetCurrentPage())
        page->UpdateUI(id, text);
}

std::wstring CTabbedApplicationViewBase::GetListOfControls() const
{
    const IApplicationView* page = GetCurrentPage();
    return page ? page->GetListOfControls() : std::wstring{};
}

void CTabbedApplicationViewBase::UpdateEnableStates()
{
    for (int i = 0; i < m_tabs.GetPageCount(); ++i)
        m_tabs.GetPage(i)->UpdateEnableStates();
}

void CTabbedApplicationViewBase::DetachHostedDialogs()
{
    // Pages in the background count too, since Deactivate leaves a page's hosted dialogs attached.
    for (int i = 0; i < m_tabs.GetPageCount(); ++i)
        m_tabs.GetPage(i)->DetachHostedDialogs();
}

void CTabbedApplicationViewBase::OnTabChanged(IApplicationView* newPage, IApplicationView* oldPage)
{
    // The old page goes first, so its tooltip is removed before the new page adds its own.
    if (oldPage)
        oldPage->Deactivate();
    // Deactivate ends here, without an event.
    if (!newPage)
        return;

    newPage->Activate();
    if (m_controller)
    {
        CViewActivatedEventImpl event{newPage->GetViewId()};
        m_controller->HandleEvent(event);
    }
}

MessageResult CTabbedApplicationViewBase::OnMessage(const Message& message)
{
    switch (message.id)
    {
    // The strip needs this window as its parent, so it cannot be created earlier.
    case WM_INITDIALOG: m_tabs.Create(Hwnd()); return TRUE;
    case WM_SIZE: SetBounds(m_tabs.Hwnd(), ClientRect(Hwnd())); return 0;
    // The strip covers all of it.
    case WM_ERASEBKGND: return TRUE;
    case WM_HELP:
        if (m_controller)
            m_controller->ShowHelp(m_viewId, static_cast<HelpContextId>(message.Data<HELPINFO>().dwContextId));
        return TRUE;
    default: return ReflectToChild(message);
    }
}

} // namespace zelvan
