#include "player/Trajectory.h"

#include <glm/geometric.hpp>

#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Registry.h"

ENG_REGISTER(Trajectory)

namespace {

glm::vec2 Ground(const glm::vec3& v) {
    return {v.x, v.z};
}

}  // namespace

void Trajectory::Init() {
    start_ = gameObject()->position();
    const glm::vec3 toAim = Pos - start_;
    glm::vec2 flat = Ground(toAim);
    const float length = glm::length(toAim);
    // The 1.5-unit step is taken along the whole direction; only its ground part moves the end.
    if (length > 0) flat *= kOvershoot / length;
    end_ = {Pos.x + flat.x, Pos.y, Pos.z + flat.y};
    travelled_ = 0;
    landed_ = false;
}

void Trajectory::FixedUpdate() {
    if (!iskai || landed_) return;
    const float total = glm::length(Ground(end_) - Ground(start_));
    travelled_ += speed * eng::Time::fixedDeltaTime();
    if (total <= 0 || travelled_ >= total) return Land();
    const float t = travelled_ / total;
    const glm::vec2 at = Ground(start_) + (Ground(end_) - Ground(start_)) * t;
    const float y = start_.y + (end_.y - start_.y) * t + height * 4 * t * (1 - t);
    gameObject()->SetPosition({at.x, y, at.y});
}

void Trajectory::OnTriggerEnter(eng::Collider* other) {
    if (Type != 1 || !iskai || landed_ || !other) return;
    gameObject()->SetParent(other->object(), true);
    landed_ = true;
    Invoke("Remove", Ti);
}

void Trajectory::Land() {
    gameObject()->SetPosition(end_);
    landed_ = true;
    Invoke("Remove", Ti);
}

void Trajectory::Remove() {
    eng::Destroy(gameObject());
}
