/*
 * Moves its object in a straight line to a point fixed at Start, then destroys it.
 */
#include "player/SubtractHpMove.h"

#include <glm/geometric.hpp>

#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/scene/Registry.h"

ENG_REGISTER(SubtractHpMove)

void SubtractHpMove::Start() {
    des = gameObject()->position() + kClimb;
}

void SubtractHpMove::Update() {
    eng::Object& self = *gameObject();
    const glm::vec3 at = self.position();
    if (at == des) return eng::Destroy(&self);
    const glm::vec3 way = des - at;
    const float left = glm::length(way);
    const float step = eng::Time::deltaTime() * kRise;
    // A step that would overshoot lands exactly on des, which lets the equality test above succeed
    // in the next frame.
    self.SetPosition(left <= step ? des : at + way / left * step);
}
