#include "player/PreyMoveAi.h"

#include "platform/scene/Object.h"
#include "platform/scene/Registry.h"
#include "player/WorkRule.h"

ENG_REGISTER(PreyMoveAi)

void PreyMoveAi::Init() {
    CopyWorkRule(*this, "PreyMoveAi");
}

namespace {
constexpr float kFleeDistance = 5;
constexpr float kGroundHeight = 2;  // the wilds' ground, where a fleeing animal aims
}  // namespace

void PreyMoveAi::FindEnd() {
    eng::Object* from = Go.get();
    if (!from) return;
    const glm::vec3 at = gameObject()->position();
    glm::vec3 away = at - from->position();
    const float length = glm::length(away);
    if (length > 0) away /= length;
    End = glm::vec3(at.x + kFleeDistance * away.x, kGroundHeight, at.z + kFleeDistance * away.z);
    gameObject()->LookAt(End);
}

void PreyMoveAi::FindOBJ() {
    if (eng::Object* from = Go.get())
        gameObject()->LookAt({from->position().x, kGroundHeight, from->position().z});
}
