#include "framework/core/areas/HelpRequest.h"

namespace zelvan
{

void RequestHelpOnCurrentView(IUIController* controller, const HELPINFO& request)
{
    if (!controller)
        return;

    const IApplicationView* view = controller->GetView(controller->GetCurrentViewId());
    if (view && view->GetWindow())
        controller->ShowHelp(view->GetViewId(), GetWindowContextHelpId(view->GetWindow()));
    else
        controller->ShowHelp(0, static_cast<HelpContextId>(request.dwContextId));
}

} // namespace zelvan
