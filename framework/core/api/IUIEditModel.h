#pragma once

#include "framework/core/api/IInternalUpdateUI.h"
#include "framework/core/util/Ids.h"

#include <unknwn.h>

namespace zelvan
{

class CUIEventBase;
class ITextResource;
class IUIController;

// The logic behind one user interface: it builds the views, decides what an event means for the DTM, and reacts to
// the DTM's notifications. The calls come in the order Init, SetFunctionCall, Start, and at the end CanClose,
// DetachDtm.
class IUIEditModel : public IInternalUpdateUI
{
public:
    virtual void Init(IUIController& controller, const ITextResource& texts, IUnknown* dtm, std::wstring_view invokeId,
                      std::wstring_view uiName) = 0;
    virtual void Start() = 0;
    virtual void DetachDtm() = 0;
    // Answers whether the event was handled.
    virtual bool OnEvent(CUIEventBase& event) = 0;
    virtual void OnHelp(ViewId viewId, HelpContextId helpContextId) = 0;
    virtual void SetFunctionCall(std::wstring_view xml) = 0;
    virtual void SetUserLevel(std::wstring_view userLevel) = 0;
    virtual bool IsEditable() const = 0;
    // Asked only while the control has its window. Without it, DetachDtm ends whatever would keep the control open.
    virtual bool CanClose() = 0;
    virtual void OnViewStateChanged(ViewId viewId) = 0;
    // Takes the place of UpdateUI once the control's window has gone, until DetachDtm. The model notes the end of what
    // it started, so that DetachDtm ends only what still runs, and calls nobody: nothing holds back the DTM's answers
    // without the window.
    virtual void UpdateUIWithoutWindow(long id) = 0;
};

} // namespace zelvan
