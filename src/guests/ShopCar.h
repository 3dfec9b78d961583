#pragma once
// A guest's car. Here only what the guest spawner and the drivers need of it: the driver it
// carries, the guest who walks in once it is parked, its route number and the hand-back.
// Driving, parking and the income come with the parked cars.

#include "platform/scene/Ref.h"
#include "platform/scene/Script.h"

class ShopCar : public eng::Script {
    ENG_SCRIPT(ShopCar, eng::Script)
public:
    int NpcID = 0;              // WorldNpc Id of the guest who walks into the inn
    eng::Ref<eng::Object> Npc;  // the driver seated in the car
    int st = 0;
    int Way = 0;          // car route number
    bool isBack = false;  // the driver came back from the inn

    void PosDo(int type) { Way = type; }
    void Init() { st = 0; }
    // The driver is back from its visit: it sits in the car again.
    void UpCar();

    ENG_FIELDS(NpcID, st, Way)
    ENG_METHODS(Init, UpCar)
};
