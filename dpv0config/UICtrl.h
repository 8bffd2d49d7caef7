/*
 * Declares the control, which holds its edit model by value, so both live equally long.
 */
#pragma once

#include "dpv0config/EditModel.h"
#include "dpv0config/Server.h"
#include "framework/core/host/UICtrlBase.h"

namespace zelvan::dpv0config
{

class CUICtrl : public CUICtrlBase<UICtrl, IUICtrl>
{
public:
    void FinalConstruct();

private:
    CEditModel m_editModel;
};

} // namespace zelvan::dpv0config
