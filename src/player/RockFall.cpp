/*
 * Lowers its object by Drop in fixed steps and destroys it Life seconds after Start, whether or
 * not the fall has ended.
 */
#include "player/RockFall.h"

#include <algorithm>

#include "platform/core/Time.h"
#include "platform/scene/Object.h"
#include "platform/scene/Registry.h"
#include "platform/scene/Scene.h"

ENG_REGISTER(RockFall)

void RockFall::Start() {
    Invoke("Remove", Life);
}

void RockFall::FixedUpdate() {
    if (fallen_ >= Drop) return;
    // The last step is cut to what remains: Drop 1 with steps of 0.3 gives 0.3, 0.3, 0.3, 0.1.
    const float step = std::min(FallSpeed * eng::Time::fixedDeltaTime(), Drop - fallen_);
    fallen_ += step;
    gameObject()->Translate({0, -step, 0});
}

void RockFall::Remove() {
    gameObject()->scene()->Destroy(gameObject());
}
