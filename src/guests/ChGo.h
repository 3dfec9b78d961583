#pragma once
// The dock ship: sails from its home to the dock, lets six guests off and sails home; at scene
// start it only sails out from the dock empty.

#include "guests/VehicleMover.h"

class ChGo : public VehicleMover {
    ENG_SCRIPT(ChGo, VehicleMover)
public:
    void Init();  // a visit
    void Bnit();  // the opening departure
    void FixedUpdate() override;

    ENG_METHODS(Init, Bnit)

private:
    void ToSta();
    void Dock();
    void ToLev(bool opening);
};
