#pragma once
// A rope of hinged links: on its start the rope object gets a kinematic body, and each child in
// order a hinge (spring on, the linked bodies colliding) to the link before it, the first to the
// rope itself.

#include "platform/scene/Ref.h"
#include "platform/scene/Script.h"

namespace eng {
class Rigidbody;
}

class Rope : public eng::Script {
    ENG_SCRIPT(Rope, eng::Script)
public:
    eng::Ref<eng::Rigidbody> RBody;

    void Start() override;
};
