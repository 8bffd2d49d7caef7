#pragma once

#include "platform/activex/ClassInformation.h"
#include "platform/activex/Himetric.h"
#include "platform/activex/OleObject.h"
#include "platform/activex/PersistentExtent.h"
#include "platform/activex/ViewObject.h"
#include "platform/com/ComObject.h"

namespace zelvan
{

// A windowed ActiveX control: the standard interfaces, and those that are listed. The derived class creates the window
// (CreateControlWindow) and handles its messages (OnMessage).
template <class... Interfaces>
class ActiveXControl : public ComObject<Interfaces..., OleObject, ViewObject, PersistentExtent, ClassInformation>
{
protected:
    explicit ActiveXControl(const ControlClass& controlClass)
    {
        this->m_class = controlClass;
        this->m_extent = PixelsToHimetric(controlClass.naturalSize);
    }

    // For a container that releases the control without closing it: the window goes while its handlers can still run.
    void FinalRelease() override { this->InPlaceDeactivate(); }
};

} // namespace zelvan
