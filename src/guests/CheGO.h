#pragma once
// The train: runs along its track from its home to the station, opens its doors, lets four
// guests off, closes them and runs on to the track's end. The doors are its animator's: it
// waits for the clip events KaiOK (open) and GuanOK (shut) before it goes on.

#include "guests/VehicleMover.h"

class CheGO : public VehicleMover {
    ENG_SCRIPT(CheGO, VehicleMover)
public:
    void Init();  // a visit
    void Bnit();  // the opening departure
    void FixedUpdate() override;

    // Animation events of the door clips.
    void KaiOK();
    void GuanOK();
    // The doors: animator integer "Type" 1 opens, 2 shuts.
    void OpenD();
    void OffD();

    ENG_METHODS(Init, Bnit, KaiOK, GuanOK, OpenD, OffD)

private:
    void SetTrack();
    void ToSta();
    void Station();
    void ToLev(bool opening);
};
