#pragma once
// A family member's own routine, one step a fixed step: entrusted, it walks to work and vanishes;
// its time at work over, it comes back with the work marker and waits at home until its product
// is collected; then it walks to its bed or its gazebo, sits there 5 s, stands up and walks home,
// free again. Between trips its villager walker does the idle wandering.

#include <glm/glm.hpp>
#include <vector>

#include "platform/scene/Script.h"

class FamilyAi : public eng::Script {
    ENG_SCRIPT(FamilyAi, eng::Script)
public:
    // Routine steps: home, the six walks, at work, seated at leisure, in bed.
    static constexpr int kHome = 0, kToWork = 1, kFromWork = 2, kToYule = 3, kFromYule = 4;
    static constexpr int kToBed = 5, kFromBed = 6, kAtWork = 7, kAtYule = 8, kInBed = 9;
    static constexpr float kRest = 5.0f;     // seconds at work, at leisure and in bed
    static constexpr float kReached = 0.2f;  // a route point counts as reached this close
    static constexpr int kWorkLine = 778;    // Language positions of the members' lines
    static constexpr int kBedLine = 760;
    static constexpr const char* kWorkMarker = "Obj/Scenery/Buff001";
    static constexpr const char* kYuleMarker = "Obj/Scenery/Buff002";
    static inline const glm::vec3 kAway{100, -100, 100};   // out of sight while at work
    static inline const glm::vec3 kWorkReturn{31, 2, 21};  // where the way back begins

    int FamID = 0;
    int NpcId = 0;
    int Sta = 0;
    int Buff = 0;
    int Speed = 4;
    int WgP = 0, WbP = 0, RgP = 0, RbP = 0, SgP = 0, SbP = 0;
    int Tr = 0;
    std::vector<glm::vec3> WgL, WbL, RgL, RbL, SgL, SbL;
    int isMove = kHome;
    int index = 0;
    float WTime = kRest;
    bool isYLok = false;
    bool m = false;

    // 1: at work; 2: off to leisure; 3: off to bed; anything else nothing.
    void Init(int n);
    void GoWork();
    void GoYule();
    void GoSleep();
    void JcYL();

    void FixedUpdate() override;

    // Puts the marker `resource` over the member's head, as its child "Buff".
    void AddMarker(const char* resource);

    ENG_FIELDS(FamID, NpcId, Sta, Buff, Speed, WgP, WbP, RgP, RbP, SgP, SbP, Tr, isMove, index,
               WTime, isYLok, m)
    ENG_METHODS(GoWork, GoYule, GoSleep, JcYL)

private:
    static std::vector<glm::vec3> Route(int id);
    // One walking step along `route`; true once its last point is reached.
    bool Walk(const std::vector<glm::vec3>& route);
    void Countdown();
    void GoHome();
    void DoYule();
    void YuleB();
    void SleepB();
    void InHome();
    void OnHome();
    void InYule();
    void InSleep();
    void Tuoli();
    void HuiFu();
    void CLBuff();
    void QDbuff();
    void SetWalker(bool on);
    void SetBodyCollider(bool on);
    void StartWalking(int step);
};
