#include "standins/actuator/ExtractDevice.h"

#include "standins/actuator/SimulatedDevice.h"

namespace zelvan::standins
{

void SimulateExtract(StandInDtm& dtm)
{
    SimulateActuator(dtm);
    AddTexts(dtm, L"ExtractTexts");
}

void SimulateFileView(StandInDtm& dtm)
{
    SimulateExtract(dtm);
}

} // namespace zelvan::standins
