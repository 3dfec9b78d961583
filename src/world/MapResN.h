#pragma once
// A resource point with saved stock: `ID` names its Data::mapPn entry.

#include "platform/scene/Script.h"

class MapResN : public eng::Script {
    ENG_SCRIPT(MapResN, eng::Script)
public:
    int ID = 0;   // the MapPn Id
    int Num = 0;  // the stock when it was made

    // Hands the stock to the creature or resource on the same object.
    void Start() override;
    // One unit of the saved stock used up (never below 0); saved with the slot's next save.
    void ResN();

    ENG_FIELDS(ID, Num)
    ENG_METHODS(ResN)
};
