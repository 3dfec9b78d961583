#pragma once
// The ambient train: pulls in to a stop 7 units ahead, opens its doors, lets its walker off to
// the right, closes them and speeds away to 43 units ahead, where it is gone.

#include <glm/glm.hpp>

#include "platform/scene/Ref.h"
#include "platform/scene/Script.h"

namespace eng {
class Rigidbody;
}

class MetNpcGo : public eng::Script {
    ENG_SCRIPT(MetNpcGo, eng::Script)
public:
    static constexpr float kStop = 7;
    static constexpr float kLeave = 43;
    static constexpr int kWalkers = 6;

    glm::vec3 T{0.0f};   // stop point
    glm::vec3 P{0.0f};   // leave point
    glm::vec3 Nt{0.0f};  // where the walker steps down
    eng::Ref<eng::Rigidbody> rig;
    eng::Ref<eng::Rigidbody> NpcR;
    float speed = 1;
    int Type = 0;  // 0 none, 1 pulls in, 2 walker steps off, 3 pulls out
    eng::Ref<eng::Object> Pr;
    eng::Ref<eng::Object> KeRen;  // the walker while aboard
    eng::Ref<eng::Object> zuoyi;

    // Picks and seats the walker; called by the owner right after it makes the train.
    void Init();
    void Start() override;
    void FixedUpdate() override;
    void KaiOK();
    void GuanOK();
    void InSet();
    void MetL();

    ENG_FIELDS(speed, Type)
    ENG_METHODS(Init, KaiOK, GuanOK, InSet, MetL)

private:
    void ToSta();
    void NpcDown();
    void ToLev();
    void Doors(int type);
    bool placed_ = false;
};
