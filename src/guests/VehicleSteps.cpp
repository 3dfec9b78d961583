/*
 * Holds the position and facing arithmetic for movers; Toward only computes a point, in whatever
 * space its arguments share, and StepToward applies it to the object.
 */
#include "guests/VehicleSteps.h"

#include "platform/scene/Object.h"

namespace VehicleSteps {

float Distance(const eng::Object& mover, const glm::vec3& target) {
    return glm::distance(mover.position(), target);
}

glm::vec3 Toward(const glm::vec3& from, const glm::vec3& target, float reach) {
    const float left = glm::distance(from, target);
    // Together with the next test this keeps left above zero in the division; a reach of 3 with 10
    // left moves 0.3 of the way.
    if (left <= reach) return target;
    if (reach <= 0) return from;
    return from + (target - from) * (reach / left);
}

void StepToward(eng::Object& mover, const glm::vec3& target, float reach) {
    mover.SetPosition(Toward(mover.position(), target, reach));
}

void Face(eng::Object& mover, const glm::vec3& target) {
    if (glm::distance(mover.position(), target) < 1e-5f) return;
    mover.LookAt(target);
}

glm::vec3 AtOwnHeight(const eng::Object& mover, const glm::vec3& target) {
    return {target.x, mover.position().y, target.z};
}

}  // namespace VehicleSteps
