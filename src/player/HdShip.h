#pragma once
// A hostile ship on the water. Once the player figure comes into its trigger it sails straight
// at it; nearer than 6 it turns its side to the figure, keeps circling it and fires two-ball
// salvos from the side that faces it, reloading 3 s after the second ball; beyond 8 it closes in
// again. Its hit points are the ones its own (disabled) enemy record holds, which the player's
// strikes lower; at 0 it hands itself to that record to sink and pay out.

#include <glm/glm.hpp>

#include "platform/scene/Ref.h"
#include "platform/scene/Script.h"

namespace eng {
class Rigidbody;
}
class EnemyMoveAi;

class HdShip : public eng::Script {
    ENG_SCRIPT(HdShip, eng::Script)
public:
    static constexpr float kBroadsideAt = 6;  // turns its side nearer than this
    static constexpr float kCloseInAt = 8;    // approaches again beyond this
    static constexpr float kTurnFrom = 0.05f;
    static constexpr float kTurnTo = 0.95f;
    static constexpr float kSecondBall = 0.1f;
    static constexpr float kReload = 3;
    static constexpr float kSinkDepth = 10;
    static constexpr float kBallRange = 5;
    static constexpr float kBallHeight = 2;

    int HP = 0;
    eng::Ref<eng::Object> GO;  // the player figure it hunts
    bool isAtt = false;
    bool isDel = false;
    eng::Ref<eng::Rigidbody> rig;
    int Att = 0;
    float SailSpeed = 2;
    eng::Ref<eng::Object> PaoA, PaoB, PaoC, PaoD, PaoE, PaoF;
    bool isZd = true;   // loaded
    bool isJZ = false;  // broadside to the target

    void Start() override;
    void FixedUpdate() override;
    void OnTriggerEnter(eng::Collider* other) override;
    void OnTriggerStay(eng::Collider* other) override;

    void MoveTo();
    void KaiPao();
    void KaiPaoC();
    void KaiPaoD();
    void KaiPaoE();
    void KaiPaoF();
    void ZPao() { isZd = true; }
    void IsAttGo();

    ENG_FIELDS(HP, isAtt, isDel, Att, SailSpeed, isZd, isJZ)
    ENG_METHODS(MoveTo, KaiPao, KaiPaoC, KaiPaoD, KaiPaoE, KaiPaoF, ZPao, IsAttGo)

private:
    EnemyMoveAi* Record() const;
    void Notice(eng::Collider* other);
    void Sink();
    void FireAndSail();
    void Sail(const glm::vec3& delta);
    void Fire(eng::Object* cannon);
};
