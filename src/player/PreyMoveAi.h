#pragma once
// A prey animal. Alive it flees from (category 1), ignores (category 2, until struck) or fights
// (any other category) the player figure it notices in its trigger; struck to 0 it dies once with
// its payout and becomes a carcass the figure works like a resource: a limited carcass pays only
// its costs until its last use, which pays every reward; an unlimited one pays at its first use
// and is then used up. The carcass leaves the scene 20 s after the death, used or not.

#include <glm/glm.hpp>

#include "platform/scene/Ref.h"
#include "platform/scene/Script.h"
#include "player/Toilstate.h"
#include "shell/tables/Toil.h"

namespace eng {
class Animator;
class Collider;
}  // namespace eng

class PreyMoveAi : public eng::Script {
    ENG_SCRIPT(PreyMoveAi, eng::Script)
public:
    static constexpr float kReach = 2;         // it strikes, and its hits land, this near
    static constexpr float kArrived = 0.1f;    // a flight ends this near its destination
    static constexpr float kWatchAngle = 60;   // a crouching figure is noticed only in front,
    static constexpr float kWatchRadius = 3;   // and nearer than this
    static constexpr float kFleeDistance = 5;  // how far one flight goes
    static constexpr float kGroundHeight = 2;  // the wilds' ground, where a flight aims
    static constexpr float kLifetime = 20;     // seconds a carcass stays after the death

    int Id = 0;
    int Type = 0;
    int Category = 0;  // 1 flees, 2 ignores the figure until struck, any other fights back
    int Hp = 10;       // at 0 or below it dies
    int Attack = 1;    // each of its hits on the figure, no defence taken off
    int Def = 1;       // taken off each of the player's strikes
    float RunSpeed = 0;
    int DieDropId = 0;
    int DieDropNpc = 0;
    int DieExp = 0;
    int Name = 0;  // Language id of its name label
    int Form = 0;  // 0 alive, 1 a carcass
    bool PlantKind = false;
    bool isBusy = false;       // an attack is under way
    eng::Ref<eng::Object> Go;  // the figure it reacts to
    bool isAtt = false;        // engaged: fleeing or fighting
    bool isTrue = true;        // its death has not been handled yet
    // The work rule copied from its "Json/Toil" row.
    int TimesNumber = 0;  // carcass uses left; negative: unlimited
    int PropId = 0;
    int PropQTY = 0;
    int CostEp = 0;
    int TalentLv = 0;
    int ToilId = 0;
    int ToolId = 0;
    glm::vec3 End{0.0f};  // where it flees to
    int ResNum = 0;       // uses left of the resource point it stands for; 0 = none
    Toilstate toilstate = Toilstate::ToilTrue;  // a carcass is used up at its rewarding use
    ::Toil ACC;                                 // the whole work rule row
    bool Over = false;                          // dead: the removal countdown runs
    float OverTime = kLifetime;

    // Copies the work rule of the Toil row with Id ToilId. Without a row the animal still lives
    // and dies, but its carcass has no uses.
    void Init();

    void FixedUpdate() override;
    void OnTriggerEnter(eng::Collider* other) override;
    void OnTriggerStay(eng::Collider* other) override;

    // Attacked by `other`: flees from it (category 1, when not yet engaged) or turns on it.
    void ByAtt(eng::Object* other);
    // Picks where to flee: five units on from the attacker, at the ground's height, facing there.
    void FindEnd();
    // Turns to face the attacker at the ground's height.
    void FindOBJ();
    // Flight destinations beside an obstacle, as an enemy's detours.
    void FindOther(eng::Object* ZD);
    void FindLeave(eng::Object* ZD);

    // --- clip events
    void SubtractHp();
    void AttRepel();
    void InBusy() { isBusy = true; }
    void OutBusy() { isBusy = false; }
    void OutAtt() {}
    void AttNumUp() {}

    void HpInsufficient();
    void DieDrop();
    // One finished work on the carcass; nothing without PlantKind or once used up.
    void BotanyOne();
    // The end of a limited use; acts only on a used-up carcass, by its rule's Del.
    void DieCancel();
    // The guide's diary step and a save.
    void GuideR();

    ENG_FIELDS(Id, Type, Category, Hp, Attack, Def, RunSpeed, DieDropId, DieDropNpc, DieExp, Name,
               Form, PlantKind, isBusy, isAtt, isTrue, TimesNumber, PropId, PropQTY, CostEp,
               TalentLv, ToilId, ToolId, ResNum, Over, OverTime)
    ENG_METHODS(Init, FindEnd, FindOBJ, SubtractHp, AttRepel, InBusy, OutBusy, OutAtt, AttNumUp,
                HpInsufficient, DieDrop, BotanyOne, DieCancel, GuideR)

private:
    void Notice(eng::Collider* other, bool entering);
    void Engage(eng::Object& figure, bool crouching);
    void FlightStep();
    void FightStep(eng::Object& target);
    void Calm();
    void PayCosts();
    void PayRewards();
    void Face(const glm::vec3& target);
    eng::Animator* Ani() const;
};
