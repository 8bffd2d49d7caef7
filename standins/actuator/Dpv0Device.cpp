#include "standins/actuator/Dpv0Device.h"

#include "standins/actuator/SimulatedDevice.h"

namespace zelvan::standins
{

void SimulateDpv0(StandInDtm& dtm)
{
    SimulateActuator(dtm);
    AddTexts(dtm, L"Dpv0Texts");
    dtm.configuration = EmbeddedDocument(L"Dpv0Configuration").Xml();
}

} // namespace zelvan::standins
