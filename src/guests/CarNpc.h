#pragma once
// The driver figure seated in a guest's car: it only receives the events that the shared figure
// clips raise, so a driver carrying them has someone to answer.

#include "platform/scene/Script.h"

class CarNpc : public eng::Script {
    ENG_SCRIPT(CarNpc, eng::Script)
public:
    void OutBusy() {}
    void OverFish() {}
    void OutAtt() {}

    ENG_METHODS(OutBusy, OverFish, OutAtt)
};
