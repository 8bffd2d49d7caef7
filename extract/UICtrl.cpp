/*
 * Connects the control to its edit model, and turns the function call that reaches Init into the
 * user interface name by which the edit model picks its start page.
 */
#include "extract/UICtrl.h"

#include "extract/Ids.h"
#include "framework/core/dtm/FunctionCall.h"
#include "framework/core/util/Conversions.h"
#include "platform/com/Bstr.h"

namespace zelvan::extract
{
namespace
{

// The only reading of the function id: the edit model goes by the name.
std::wstring_view ChooseUIName(std::wstring_view functionCall)
{
    int functionId = UploadFunctionId;
    IgnoreFailure([&] { functionId = CConversions::to_int(ReadFunctionId(functionCall)); });
    return functionId == UploadFunctionId ? UploadUIName : FileViewUIName;
}

} // namespace

void CUICtrl::FinalConstruct()
{
    SetDeferUpdates(true);
    SetEditModel(&m_editModel);
    RegisterCommonControls();
}

STDMETHODIMP CUICtrl::Init(BSTR invokeId, BSTR functionCall, IUnknown* dtm, VARIANT_BOOL* result) noexcept
{
    return ComBoundary([&] {
        // Comes before the base class's Init, so that the name is set when that call runs.
        SetUIName(ChooseUIName(BstrView(functionCall)));
        return CUICtrlBase::Init(invokeId, functionCall, dtm, result);
    });
}

} // namespace zelvan::extract
