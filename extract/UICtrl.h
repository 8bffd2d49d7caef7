#pragma once

#include "extract/EditModel.h"
#include "extract/Server.h"
#include "framework/core/host/UICtrlBase.h"

namespace zelvan::extract
{

class CUICtrl : public CUICtrlBase<UICtrl, IUICtrl>
{
public:
    void FinalConstruct();

    // Chooses the name of the user interface by the function that the frame calls.
    STDMETHODIMP Init(BSTR invokeId, BSTR functionCall, IUnknown* dtm, VARIANT_BOOL* result) noexcept override;

private:
    CEditModel m_editModel;
};

} // namespace zelvan::extract
