#include "framework/controls/FdtCustomDialogControl.h"

#include "framework/core/api/IUIController.h"
#include "platform/win/WindowFunctions.h"

namespace zelvan
{

CFdtCustomDialogControl::CFdtCustomDialogControl(ControlId controlId, const ControlSite& site, int dialogId)
    : m_controller{site.controller}, m_view{site.view}, m_controlId{controlId}, m_dialogId{dialogId}
{
    AttachToView(m_view);
}

void CFdtCustomDialogControl::Create()
{
    if (ICustomDialog* dialog = GetDialog())
        dialog->Show();
    SetShown(GetDialogWindow(), true);
}

void CFdtCustomDialogControl::Destroy()
{
    if (ICustomDialog* dialog = GetDialog())
        dialog->Close();
}

void CFdtCustomDialogControl::AttachToView(IApplicationView& view)
{
    if (ICustomDialog* dialog = GetDialog())
        dialog->AttachView(view);
}

void CFdtCustomDialogControl::ReparentTo(HWND parent)
{
    if (ICustomDialog* dialog = GetDialog())
        dialog->Reparent(parent);
}

SIZE CFdtCustomDialogControl::GetSize() const
{
    return SizeOf(ScreenRect(GetDialogWindow()));
}

POINT CFdtCustomDialogControl::GetPosition() const
{
    RECT bounds{};
    if (!GetWindowRect(GetDialogWindow(), &bounds))
        return {};
    POINT position{bounds.left, bounds.top};
    ScreenToClient(m_view.GetWindow(), &position);
    return position;
}

void CFdtCustomDialogControl::MoveTo(int x, int y)
{
    SetPosition(GetDialogWindow(), {x, y});
}

void CFdtCustomDialogControl::SavePosition()
{
    if (IsWindow(GetDialogWindow()))
        m_savedPosition = GetPosition();
}

void CFdtCustomDialogControl::RestorePosition()
{
    if (m_savedPosition)
        MoveTo(m_savedPosition->x, m_savedPosition->y);
}

ICustomDialog* CFdtCustomDialogControl::GetDialog() const
{
    return m_controller ? m_controller->GetCustomDialog(m_dialogId) : nullptr;
}

HWND CFdtCustomDialogControl::GetDialogWindow() const
{
    const ICustomDialog* dialog = GetDialog();
    return dialog ? dialog->GetWindow() : nullptr;
}

} // namespace zelvan
