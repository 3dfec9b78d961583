/*
 * Throws a dropped object along a parabola and rests it at the height it started from. Start has
 * to run before the first fixed step, because it sets the speeds, origin and curve that Hop reads.
 * FixedUpdate hops until jumpDuration, then repeats the landing on later steps, and counts the
 * lifetime in both phases.
 */
#include "player/DropEnemy.h"

#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/physics/BoxCollider.h"
#include "platform/scene/Object.h"
#include "platform/scene/Registry.h"
#include "player/LootLifetime.h"

ENG_REGISTER(DropEnemy)

glm::vec2 DropEnemy::Spread(float x, float z) {
    // A draw of (0.5, -1) has the square 1.25, below 2, and becomes (4.5, 3).
    if (x * x + z * z < kSlowSquared) return {x + kSlowRaise, z + kSlowRaise};
    return {x, z};
}

void DropEnemy::Start() {
    eng::Random& random = eng::Random::Shared();
    const float x = random.Range(-kSpeedLimit, kSpeedLimit);
    const float z = random.Range(-kSpeedLimit, kSpeedLimit);
    const glm::vec2 speed = Spread(x, z);
    str_x = speed.x;
    str_z = speed.y;
    gameObject()->SetLocalScale(glm::vec3(kStartScale));
    _homePos = go ? go->position() : gameObject()->position();
    // The curve is 0 at both ends of the jump and peaks at height halfway: 0.8 over 0.3 s gives
    // about -35.6 and 10.7, so y is 0.8 at 0.15 s.
    _a = -4 * height / (jumpDuration * jumpDuration);
    _b = 4 * height / jumpDuration;
}

void DropEnemy::FixedUpdate() {
    if (_curTime < jumpDuration)
        Hop();
    else
        Land();
    if (Loot::Expired(isTime)) eng::Destroy(gameObject());
}

void DropEnemy::Hop() {
    const float t = _curTime;
    _tempPos = _homePos + glm::vec3(t * str_x, _a * t * t + _b * t, t * str_z);
    gameObject()->SetPosition(_tempPos);
    gameObject()->SetLocalScale(glm::vec3(kStartScale + (1 - kStartScale) * t / jumpDuration));
    _curTime += eng::Time::fixedDeltaTime();
}

void DropEnemy::Land() {
    gameObject()->SetPosition({_tempPos.x, _homePos.y, _tempPos.z});
    gameObject()->SetLocalScale(glm::vec3(1));
    Loot::EnableBox(*gameObject(), true);
}
