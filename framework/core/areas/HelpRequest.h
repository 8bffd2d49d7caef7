#pragma once

#include "framework/core/api/IUIController.h"

namespace zelvan
{

// Answers F1 in an area, which has no help of its own. Does nothing without a controller.
void RequestHelpOnCurrentView(IUIController* controller, const HELPINFO& request);

} // namespace zelvan
