#pragma once
// A guest's car: drives its entry route to the road in front of the inn, takes the first free
// parking spot while fewer cars than the cap are parked, lets its driver out as a guest and pays
// coins every 25 s while it stands there; when the driver is back it frees the spot and drives
// off. At the cap the driver says so and the car drives off at once.

#include <glm/glm.hpp>
#include <vector>

#include "platform/scene/Ref.h"
#include "platform/scene/Script.h"

class ShopCar : public eng::Script {
    ENG_SCRIPT(ShopCar, eng::Script)
public:
    int NpcID = 0;              // WorldNpc Id of the driver as a walking guest
    eng::Ref<eng::Object> Npc;  // the driver seated in the car
    int st = 0;  // 1 entry route, 2 to the approach point, 3 into the spot, 4 parked, 5 out, 6 away
    std::vector<glm::vec3> IntoPos;  // entry route
    int Intoindex = 0;
    int CarPid = 0;      // Id of the spot taken; 0 none
    glm::vec3 CarP{0};   // the parking place
    glm::vec3 CarPT{0};  // the approach point in front of it; the driver gets out and in here
    int mtt = 0;         // 1 for the spots south of the road (Id below 6)
    glm::vec3 Endo{0};
    glm::vec3 End{0};
    int goty = 0;        // exit leg: 1 toward Endo, 0 toward End
    float Speed = 3;     // units a second
    float speed = 0.8f;  // the animator's "Speed" while the car moves
    float PcTime = 0;    // seconds until the next payment

    // Car route `type` (1..6) as the entry route.
    void PosDo(int type);
    void Init();
    // The driver is back: it sits in the car again and the car leaves its spot.
    void UpCar();
    void FixedUpdate() override;

    ENG_FIELDS(NpcID, st, Intoindex, CarPid, mtt, goty, Speed, speed, PcTime)
    ENG_METHODS(Init, UpCar, PosDo)

private:
    void MoveInto();
    void DoThing();
    void DriveAway();
    void FindCarp();
    void MoveT();
    void MoveP();
    void DoNpc();
    void Parked();
    void UpBo();
    void MoveG();
    void Lev();
    void GoOut();
    // Looks at `target` and drives toward it; true on arrival.
    bool DriveTo(const glm::vec3& target, bool level);
    void SetAnimSpeed(float value);
};
