/*
 * Joins a collider to the physics while its component is active and passes its shared fields to a
 * visitor. A set physics_ both blocks a second registration and tells the collider it has
 * something to leave.
 */
#include "platform/physics/Collider.h"

#include <vector>

#include "platform/core/Engine.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Object.h"

namespace eng {

Collider::~Collider() {
    // The scene tears down without hooks at the end; leave the physics without telling anyone.
    if (physics_) physics_->Unregister(this, false);
}

Rigidbody* Collider::attachedRigidbody() const {
    return object() ? object()->GetComponentInParent<Rigidbody>() : nullptr;
}

void Collider::OnActivated() {
    if (physics_) return;
    // Without a current engine the collider stays unregistered and live() stays false.
    if (Engine* engine = Engine::CurrentOrNull()) engine->Service<Physics>().Register(this);
}

void Collider::OnDeactivated() {
    if (physics_) physics_->Unregister(this, true);
}

void Collider::VisitBaseFields(FieldVisitor& v) {
    v.Field("isTrigger", isTrigger);
    VisitVector(v, "center", center);
}

void Collider::VisitVector(FieldVisitor& v, const char* name, glm::vec3& value) {
    std::vector<float> xyz{value.x, value.y, value.z};
    v.Field(name, xyz);
    // A list of any other length leaves the vector unchanged.
    if (xyz.size() == 3) value = glm::vec3(xyz[0], xyz[1], xyz[2]);
}

}  // namespace eng
