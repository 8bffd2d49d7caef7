// The actuator's datalogger, as ZelvanLogExtract sees it: an upload into a file, its cancellation, a reset, and the
// text of a datalogger file or an EEPROM image that it wrote. Other files it refuses.
#pragma once

#include "standins/dtm/StandInDtm.h"

namespace zelvan::standins
{

inline constexpr long ExtractFunctionId = 1002;
inline constexpr long FileViewFunctionId = 1003;

// For the Extract page.
void SimulateExtract(StandInDtm& dtm);
// For the file view page.
void SimulateFileView(StandInDtm& dtm);

} // namespace zelvan::standins
