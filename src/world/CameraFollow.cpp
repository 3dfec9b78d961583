/*
 * Puts the camera straight above the figure at the start, then moves it each frame to the clamped
 * figure point plus the stored offset. Init redoes the placement through SetUp.
 */
#include "world/CameraFollow.h"

#include "platform/scene/Object.h"
#include "platform/scene/Registry.h"

ENG_REGISTER(CameraFollow)

void CameraFollow::Start() {
    eng::Object* figure = Figure();
    if (!figure) return;
    gameObject()->SetPosition(figure->position() + glm::vec3(0, 30, 0));
    gameObject()->SetLocalEulerAngles({90, 225, 0});
    pos = gameObject()->position() - figure->position();
}

void CameraFollow::LateUpdate() {
    if (eng::Object* figure = Figure())
        gameObject()->SetPosition(Clamped(figure->position()) + pos);
}

void CameraFollow::Init() {
    SetUp(14.851f, false);
}
