#pragma once
// A metro station's train. Boarding opens its doors; the figure walks to the seat, the doors
// close and the train runs its departure way points to the travel at their end. In the
// destination map the station's train, made again, runs in along its arrival way points, opens
// its doors and lets the figure walk out; then the HUD comes back and the position is saved.
// The door animation calls KaiOK and GuanOK; the station's first clip calls StopMet with its
// map's id. Without a player figure the walks end at once.

#include <vector>

#include <glm/glm.hpp>

#include "platform/scene/Ref.h"
#include "platform/scene/Script.h"

namespace eng {
class Animator;
class Rigidbody;
}  // namespace eng

class MetroUD : public eng::Script {
    ENG_SCRIPT(MetroUD, eng::Script)
public:
    static constexpr float kTopSpeed = 10;
    static constexpr float kAcceleration = 3;
    static constexpr float kWalkSpeed = 1;
    static constexpr float kWalkArrival = 0.1f;
    static constexpr float kRunArrival = 0.5f;
    static constexpr float kTurnRadius = 3;

    eng::Ref<eng::Rigidbody> rig;
    eng::Ref<eng::Rigidbody> Prig;
    int isGo = 0;  // door phase: 0 idle, 1 boarding, 2 arrived with the figure, 3 figure left
    int isMo = 0;  // 0 none, 1 walk to the seat, 2 depart, 3 arrive, 4 walk out
    float speedplot = 2;
    float PRspeed = 5;
    glm::vec3 FcP{0.0f};
    glm::vec3 TcP{0.0f};
    eng::Ref<eng::Object> hang;
    eng::Ref<eng::Animator> Ani;
    eng::Ref<eng::Object> player;
    glm::vec3 P{0.0f};
    glm::vec3 PR{0.0f};
    glm::vec3 Fx{0.0f};
    int cid = 0;
    std::vector<glm::vec3> Positions;
    std::vector<glm::vec3> LeavePositions;
    int InPosN = 1;
    int OutPosN = 0;

    // Called by the spawner right after it makes the station.
    void Init();
    void UpMet();
    void Xund();
    void Xundp();
    void StopMet(int MapId);
    void KaiOK();
    void GuanOK();
    void InSet();
    void InSta();
    void GoMap();
    void ReStop();
    void FixedUpdate() override;

    // Whether the train stands idle with its doors shut.
    bool idle() const { return isGo == 0 && isMo == 0; }

    ENG_FIELDS(isGo, isMo, speedplot, PRspeed, cid, InPosN, OutPosN)
    ENG_METHODS(Init, UpMet, Xund, Xundp, StopMet, KaiOK, GuanOK, InSet, InSta, GoMap, ReStop)

private:
    void Route(int id);
    bool TakesTheRide() const;
    void ToSet();
    void ToSta();
    bool Walk(const glm::vec3& target);
    void GoMet();
    void MetStop();
    // One step toward `target`; true on arrival.
    bool Run(const glm::vec3& target, float turnSign);
    void Door(int type);
    void SetFigureSpeed(float value);
    void SetColliders(bool on);
    void EndRide();
};
