#pragma once
// A walker let off the ambient train: it walks four fixed points of the harbour and is gone.

#include <glm/glm.hpp>

#include "platform/scene/Ref.h"
#include "platform/scene/Script.h"

namespace eng {
class Rigidbody;
}

class MetNpcL : public eng::Script {
    ENG_SCRIPT(MetNpcL, eng::Script)
public:
    static constexpr float kSpeed = 0.8f;

    int isGo = 0;
    int p = 0;  // the path point walked to, 1..4
    glm::vec3 po{21, 2, 44};
    eng::Ref<eng::Rigidbody> rig;

    void Init();
    void FixedUpdate() override;
    // The animation events the walker templates fire; nothing follows them.
    void OutBusy() {}
    void OverFish() {}
    void OutAtt() {}

    ENG_FIELDS(isGo, p)
    ENG_METHODS(Init, OutBusy, OverFish, OutAtt)

private:
    void ToGo();
};
