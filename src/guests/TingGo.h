#pragma once
// The airship: flies from its home to the hover point over its landing place, descends, lets
// six guests off, climbs and flies home; at scene start it only takes off and flies home empty.

#include "guests/VehicleMover.h"

class TingGo : public VehicleMover {
    ENG_SCRIPT(TingGo, VehicleMover)
public:
    void Init();  // a visit
    void Bnit();  // the opening departure
    void FixedUpdate() override;

    ENG_METHODS(Init, Bnit)

private:
    void ToSta();
    void ToLuo();
    void Land();
    void ToKong(int next);
    void ToLev(bool opening);
    void SetSleep(float value);
};
