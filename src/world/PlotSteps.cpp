#include "world/PlotSteps.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "platform/scene/Object.h"

namespace PlotSteps {

bool Walk(eng::Object& mover, const glm::vec3& destination, float reach) {
    const glm::vec3 rest = destination - mover.position();
    if (glm::length(rest) > 0) mover.LookAt(destination);
    if (glm::length(rest) <= reach) {
        mover.SetPosition(destination);
    } else {
        mover.SetPosition(mover.position() + glm::normalize(rest) * reach);
    }
    return glm::distance(mover.position(), destination) < kArrived;
}

bool Turn(eng::Object& mover, const glm::vec3& rotdestination, float degrees) {
    const glm::quat target = eng::QuatFromEuler(rotdestination);
    // The turn goes the shortest way to the target orientation, which is the turn about the
    // target's axis wherever that axis reaches it, and ends once the rest is within one step.
    const float cosine = std::min(1.0f, std::abs(glm::dot(mover.rotation(), target)));
    const float rest = glm::degrees(2 * std::acos(cosine));
    if (rest <= degrees || degrees <= 0) {
        mover.SetRotation(target);
        return true;
    }
    mover.SetRotation(glm::slerp(mover.rotation(), target, degrees / rest));
    return false;
}

}  // namespace PlotSteps
