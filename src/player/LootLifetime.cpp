/*
 * Steps lifetimes down and switches box colliders, leaving removal to the caller.
 */
#include "player/LootLifetime.h"

#include "platform/core/Time.h"
#include "platform/physics/BoxCollider.h"
#include "platform/scene/Object.h"

namespace Loot {

bool Expired(float& lifetime) {
    // A lifetime that starts at 0 has expired at once.
    if (lifetime > 0) lifetime -= eng::Time::fixedDeltaTime();
    return lifetime <= 0;
}

void EnableBox(eng::Object& object, bool on) {
    if (auto* box = object.GetComponent<eng::BoxCollider>()) box->SetEnabled(on);
}

}  // namespace Loot
