#include "online/UICtrl.h"

#include "framework/core/api/PrivateMessages.h"

namespace zelvan::online
{

void CUICtrl::FinalConstruct()
{
    SetUIName(L"ZelvanOnline.UICtrl");
    SetDeferUpdates(true);
    SetEditModel(&m_editModel);
}

MessageResult CUICtrl::OnOwnMessage(const Message& message)
{
    if (message.id != UM_PRINT_REQUEST)
        return NotHandled;
    m_editModel.PrintRequest();
    return TRUE;
}

} // namespace zelvan::online
