#pragma once

#include "standins/dtm/StandInDtm.h"

namespace zelvan::standins
{

// Makes the DTM answer as an actuator that is online: it asks for the identity check and the consistency upload and
// runs them with progress once the control starts them, gives the pages of its layout and their values, moves its live
// values with every read, refuses a value outside the range that its layout names and a torque limit that the gearbox
// cannot take, and runs its calibration as pages, which it checks as it checks writes.
// Like a device on a fieldbus it answers some requests later, from the thread's message loop.
void SimulateOnline(StandInDtm& dtm);

} // namespace zelvan::standins
