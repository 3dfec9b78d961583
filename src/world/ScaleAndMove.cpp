#include "world/ScaleAndMove.h"

#include <glm/geometric.hpp>

#include "platform/core/Time.h"
#include "platform/scene/Registry.h"

ENG_REGISTER(ScaleAndMove)

void ScaleAndMove::Start() {
    oldPosition = endPosition = gameObject()->position();
    oldrotation = gameObject()->rotation();
    cameray = endPosition.y;
    distance = 45;
}

void ScaleAndMove::LateUpdate() {
    Step(eng::Time::deltaTime());
}

void ScaleAndMove::Step(float seconds) {
    if (!istrue) return;
    if (isPlot) Glide(seconds);
    if (RotisPlot) Turn();
}

void ScaleAndMove::Glide(float seconds) {
    eng::Object& camera = *gameObject();
    const glm::vec3 rest = destination - camera.position();
    const float step = seconds * speedplot;
    if (glm::length(rest) <= step) {
        camera.SetPosition(destination);  // the last step lands on the target
        isPlot = false;
        return;
    }
    camera.SetPosition(camera.position() + glm::normalize(rest) * step);
    if (glm::distance(camera.position(), destination) < kArrived) isPlot = false;
}

void ScaleAndMove::Turn() {
    eng::Object& camera = *gameObject();
    const glm::quat target = eng::QuatFromEuler(Rotdestination);
    const float rest = glm::degrees(glm::angle(glm::inverse(camera.rotation()) * target));
    if (rest <= Rotspeedplot || glm::length(Rotdestination) == 0) {
        camera.SetRotation(target);
        RotisPlot = false;
        return;
    }
    const glm::vec3 axis = glm::normalize(Rotdestination);
    camera.SetRotation(camera.rotation() * glm::angleAxis(glm::radians(Rotspeedplot), axis));
}

void ScaleAndMove::BackRS() {
    gameObject()->SetPosition(oldPosition);
    gameObject()->SetRotation(oldrotation);
}
