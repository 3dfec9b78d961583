/*
 * Start runs once over the direct children, carrying each link's body forward so that the next
 * hinge can connect to it; a child added later gets no hinge.
 */
#include "world/Rope.h"

#include "platform/physics/HingeJoint.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Registry.h"

ENG_REGISTER(Rope)

namespace {

eng::Rigidbody* BodyOf(eng::Object& o) {
    auto* body = o.GetComponent<eng::Rigidbody>();
    return body ? body : o.AddComponent<eng::Rigidbody>();
}

}  // namespace

void Rope::Start() {
    eng::Rigidbody* body = BodyOf(*gameObject());
    // A kinematic body ignores forces, so the rope's top stays put while the links swing from it.
    body->isKinematic = true;
    RBody = body;
    eng::Rigidbody* previous = body;
    for (const auto& link : gameObject()->children()) {
        // A hinge needs a body of its own to swing.
        eng::Rigidbody* own = BodyOf(*link);
        auto* hinge = link->AddComponent<eng::HingeJoint>();
        hinge->connectedBody = previous;
        hinge->useSpring = true;
        hinge->enableCollision = true;
        previous = own;
    }
}
