#pragma once
// A hinge between this object's body and another: no forces are simulated, so it records the
// link (the connected body), whether its spring is on and whether the two linked bodies may
// collide, for the game to read.

#include "platform/physics/Rigidbody.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace eng {

class HingeJoint : public Component {
    ENG_COMPONENT(HingeJoint, Component)
public:
    Ref<Rigidbody> connectedBody;
    bool useSpring = false;
    bool enableCollision = false;
    ENG_FIELDS(useSpring, enableCollision)
};

}  // namespace eng
