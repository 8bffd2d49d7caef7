// The actuator's PROFIBUS DP-V0 configuration, as ZelvanDPV0Config sees it: slots, the modules that fit them, and the
// user parameters of the selected modules.
#pragma once

#include "standins/dtm/StandInDtm.h"

namespace zelvan::standins
{

void SimulateDpv0(StandInDtm& dtm);

} // namespace zelvan::standins
