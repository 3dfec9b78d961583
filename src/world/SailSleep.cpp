/*
 * Start checks the scene once, and each physics step then lifts the object along a fixed diagonal
 * until its height destroys it.
 */
#include "world/SailSleep.h"

#include <glm/geometric.hpp>

#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/scene/Registry.h"

ENG_REGISTER(SailSleep)

void SailSleep::Start() {
    if (eng::Engine::Current().scenes().activeSceneName() != "Map201")
        gameObject()->SetActive(false);
}

void SailSleep::FixedUpdate() {
    eng::Object& self = *gameObject();
    const glm::vec3 at = self.position();
    // The target moves along with the object, so only its direction counts: 3 units a second,
    // about 2.12 of them upwards.
    const glm::vec3 target = at + glm::vec3(0, 100, 100);
    self.SetPosition(at + glm::normalize(target - at) * kSpeed * eng::Time::fixedDeltaTime());
    if (self.position().y > kGoneAbove) eng::Destroy(gameObject());
}
