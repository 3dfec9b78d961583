/*
 * Passes moves and position reads straight to the owning object; with no object, moves do nothing
 * and the position reads as zero.
 */
#include "platform/physics/Rigidbody.h"

#include "platform/scene/Object.h"
#include "platform/scene/Registry.h"

ENG_REGISTER(eng::Rigidbody)

namespace eng {

void Rigidbody::MovePosition(const glm::vec3& world) {
    if (object()) object()->SetPosition(world);
}

void Rigidbody::MoveRotation(const glm::quat& world) {
    if (object()) object()->SetRotation(world);
}

glm::vec3 Rigidbody::position() const {
    return object() ? object()->position() : glm::vec3(0.0f);
}

}  // namespace eng
