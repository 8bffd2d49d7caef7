/*
 * Gives the control its name and connects its edit model.
 */
#include "dpv0config/UICtrl.h"

namespace zelvan::dpv0config
{

void CUICtrl::FinalConstruct()
{
    SetUIName(L"ZelvanDPV0Config.UICtrl");
    SetEditModel(&m_editModel);
}

} // namespace zelvan::dpv0config
