#pragma once
// A hostile creature. It notices the player figure in its trigger (a standing figure alerts it
// at once, a crouching one only when it comes close in front), chases and strikes it by its
// category, hurts it through its clips' events, dies once with its payout and leaves 10 s later.
// While attacks are off (death panel, metro, cutscenes) it stands frozen where it is.

#include <glm/glm.hpp>

#include "platform/scene/Ref.h"
#include "platform/scene/Script.h"

namespace eng {
class Animator;
}

class EnemyMoveAi : public eng::Script {
    ENG_SCRIPT(EnemyMoveAi, eng::Script)
public:
    static constexpr float kCloseReach = 2;   // categories 1 and 3 strike, and hits land, nearer
    static constexpr float kFarReach = 6;     // categories 2 and 4 strike, and the alerted chase
    static constexpr float kForgetAt = 8;     // an alerted enemy forgets a figure beyond this
    static constexpr float kWatchAngle = 60;  // half-angle of every sector test
    static constexpr float kWatchRadius = 3;  // a crouching figure is spotted nearer than this
    static constexpr float kDetourArrived = 0.5f;
    static constexpr float kDetourLength = 5;
    static constexpr float kDetourHeight = 2;
    static constexpr float kRepel = 0.2f;
    static constexpr float kSinkSpeed = 0.5f;  // units a second the sinking object goes
    static constexpr float kSinkTurn = 3;      // degrees a second it rolls about two axes

    int Id = 0;
    int Type = 0;
    int Category = 0;  // attack style; 2 also enlarges the warning ring
    int Hp = 10;       // at 0 or below it is dead
    int Attack = 1;
    int Def = 0;  // taken off each of the player's strikes
    float RunSpeed = 0;
    int DieDropId = 0;
    int DieDropNpc = 0;
    int DieExp = 0;
    int AttNum = 0;            // combo counter 0..3
    int Name = 0;              // Language id of its name label
    eng::Ref<eng::Object> Go;  // the figure it reacts to
    bool IsFollow = false;
    bool isTrue = true;  // its death has not been handled yet
    bool isBusy = false;
    bool isYd = false;  // alerted by a standing figure
    glm::vec3 End{0.0f};
    bool Dbzudang = false;  // walking a detour toward End
    bool Over = false;
    float OverTime = 10;
    int ResNum = 0;  // uses left of the resource point it stands for; 0 = none
    bool chuan = false;
    eng::Ref<eng::Object> pch;  // what sinks while chuan is set
    glm::vec3 ChEnd{0.0f};

    void FixedUpdate() override;
    void OnTriggerEnter(eng::Collider* other) override;
    void OnTriggerStay(eng::Collider* other) override;

    // One chase, detour or attack step toward `end`.
    void EnemtMover(eng::Object& end);

    // --- clip events
    void SubtractHp();
    void IsArchery();
    void IsBullet();
    void AttNumUp();
    void InBusy() { isBusy = true; }
    void OutBusy() { isBusy = false; }
    void AttRepel();
    void OutAtt() {}
    void BUff() {}

    // Detours round an obstacle; only template bindings call them.
    void FindOther(eng::Object* ZD);
    void FindLeave(eng::Object* ZD);

    void HpInsufficient();
    void DieDrop();

    ENG_FIELDS(Id, Type, Category, Hp, Attack, Def, RunSpeed, DieDropId, DieDropNpc, DieExp, AttNum,
               Name, IsFollow, isTrue, isBusy, isYd, Dbzudang, Over, OverTime, ResNum, chuan)
    ENG_METHODS(SubtractHp, IsArchery, IsBullet, AttNumUp, InBusy, OutBusy, AttRepel, OutAtt, BUff,
                HpInsufficient, DieDrop)

private:
    void Notice(eng::Collider* other, bool entering);
    void Alerted();
    void Chase();
    void Watch();
    void Countdown();
    // Faces `target` and strikes it when the sector of `radius` holds (nothing while busy).
    void Engage(eng::Object& target, float radius, int attType);
    void StepToward(const glm::vec3& target);
    void Face(const glm::vec3& target);
    void Shoot(const char* path, float raise, float aimRaise, float speed, float life);
    void Forget();
    eng::Object* Target();
    eng::Animator* Ani() const;
};
