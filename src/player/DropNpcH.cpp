/*
 * Lets an object fall from an offset above its source with a random sideways drift. Start fixes
 * the top of the fall and the ground height that Fall tests; after landing isDown is false and
 * later steps just count the lifetime.
 */
#include "player/DropNpcH.h"

#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/scene/Object.h"
#include "platform/scene/Registry.h"
#include "player/LootLifetime.h"

ENG_REGISTER(DropNpcH)

void DropNpcH::Start() {
    eng::Random& random = eng::Random::Shared();
    str_x = random.Range(-kDrift, kDrift);
    str_z = random.Range(-kDrift, kDrift);
    _homePos = go ? go->position() : gameObject()->position();
    _openPos = _homePos + p;
    // Where it lands if it already starts on the ground (a lift of 0).
    _tempPos = _openPos;
    gameObject()->SetPosition(_openPos);
}

void DropNpcH::FixedUpdate() {
    if (isDown) Fall();
    if (Loot::Expired(isTime)) eng::Destroy(gameObject());
}

void DropNpcH::Fall() {
    // Tests the place left by the previous step, so a fast fall may dip below the ground for one
    // step before the landing sets the exact height.
    if (gameObject()->position().y > _homePos.y + kLandAbove) {
        const float t = _curTime;
        _tempPos = _openPos + glm::vec3(str_x * t, -0.5f * _g * t * t, str_z * t);
        gameObject()->SetPosition(_tempPos);
        _curTime += eng::Time::fixedDeltaTime();
        return;
    }
    gameObject()->SetPosition({_tempPos.x, _homePos.y, _tempPos.z});
    Loot::EnableBox(*gameObject(), true);
    isDown = false;
}
