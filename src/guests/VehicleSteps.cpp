#include "guests/VehicleSteps.h"

#include <algorithm>

#include "platform/scene/Object.h"

namespace VehicleSteps {

float Distance(const eng::Object& mover, const glm::vec3& target) {
    return glm::distance(mover.position(), target);
}

void StepToward(eng::Object& mover, const glm::vec3& target, float reach) {
    const glm::vec3 from = mover.position();
    const float left = glm::distance(from, target);
    if (left <= 0 || reach <= 0) return;
    mover.SetPosition(from + (target - from) * (std::min(reach, left) / left));
}

void Face(eng::Object& mover, const glm::vec3& target) {
    if (glm::distance(mover.position(), target) < 1e-5f) return;
    mover.LookAt(target);
}

glm::vec3 AtOwnHeight(const eng::Object& mover, const glm::vec3& target) {
    return {target.x, mover.position().y, target.z};
}

}  // namespace VehicleSteps
