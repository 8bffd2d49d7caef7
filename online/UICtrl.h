/*
 * Owns the edit model by value, so the model lives as long as the control.
 */
#pragma once

#include "framework/core/host/UICtrlBase.h"
#include "online/EditModel.h"
#include "online/Server.h"

namespace zelvan::online
{

class CUICtrl : public CUICtrlBase<UICtrl, IUICtrl>
{
public:
    void FinalConstruct();

private:
    void OnPrintRequest() override;

    CEditModel m_editModel;
};

} // namespace zelvan::online
