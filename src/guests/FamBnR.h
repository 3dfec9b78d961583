#pragma once
// The seat of a bed or gazebo: the family member it serves, walking into its trigger, sits at
// its seat point "Pd" with the sign "PBuff" shown; a hiding seat puts the member out of sight.

#include "platform/scene/Script.h"

namespace eng {
class Collider;
}
class FamilyAi;

class FamBnR : public eng::Script {
    ENG_SCRIPT(FamBnR, eng::Script)
public:
    // What the seat does: nothing, a bed, a gazebo, a hiding seat.
    static constexpr int kNone = 0, kBed = 1, kLeisure = 2, kHide = 3;
    static constexpr float kHideDepth = -100.0f;

    int NpcID = 0;   // the building's own world-object id
    int FamNpc = 0;  // the body id of the member it serves
    int BnR = kNone;
    int RebID = 0;  // the rebuild slot of the building
    int YuType = 0;

    ENG_FIELDS(NpcID, FamNpc, BnR, RebID, YuType)

    void Start() override;
    void OnTriggerEnter(eng::Collider* other) override;
    void OnTriggerStay(eng::Collider* other) override;

    // The member's seat and sitting pose from the Family rows and the building's id.
    void Identify(int buildingId);

private:
    FamilyAi* Member(const eng::Collider* other) const;
    void Seat(eng::Object& member);
};
