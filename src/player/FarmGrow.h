#pragma once
// A crop's growth: once started (isCountDown false with seconds in CountDownNumber) it counts
// down in fixed steps; at 0 the stage rises by one, the crop's resource and animator ("Count
// Frequency") learn the new stage, and the countdown stops until something starts it again.

#include "platform/scene/Script.h"

class FarmGrow : public eng::Script {
    ENG_SCRIPT(FarmGrow, eng::Script)
public:
    float CountDownNumber = 0;  // seconds left of the current step
    bool isCountDown = true;    // true: stopped
    int CountFrequency = 0;     // the growth stage
    int AcquisitionID = 0;
    bool PlantKind = true;

    void FixedUpdate() override;

    ENG_FIELDS(CountDownNumber, isCountDown, CountFrequency, AcquisitionID, PlantKind)

private:
    void Grow();
};
