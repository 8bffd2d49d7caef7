/*
 * Names the control, defers its updates and passes print requests to its edit model.
 */
#include "online/UICtrl.h"

namespace zelvan::online
{

void CUICtrl::FinalConstruct()
{
    SetUIName(L"ZelvanOnline.UICtrl");
    SetDeferUpdates(true);
    SetEditModel(&m_editModel);
}

void CUICtrl::OnPrintRequest()
{
    m_editModel.PrintRequest();
}

} // namespace zelvan::online
