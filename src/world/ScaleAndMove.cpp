/*
 * Moves the camera after the frame's other updates, from LateUpdate through Step. The istrue flag
 * gates everything, while isPlot and RotisPlot run the glide and the turn separately, so either
 * can finish first and clear its own flag. Callers set the target and speed before raising a flag.
 * The remaining methods read mouse and touch input directly and take no part in the glide.
 */
#include "world/ScaleAndMove.h"

#include <cmath>
#include <glm/geometric.hpp>

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/scene/Registry.h"
#include "world/PlotSteps.h"

ENG_REGISTER(ScaleAndMove)

namespace {

// Turns `object` by `degrees` about the axis through `centre`, its facing turning with it.
void RotateAround(eng::Object& object, const glm::vec3& centre, const glm::vec3& axis,
                  float degrees) {
    // A zero axis has no direction, and normalizing it would put NaN into the position and
    // rotation.
    if (glm::length(axis) == 0) return;
    const glm::quat turn = glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
    object.SetPosition(centre + turn * (object.position() - centre));
    object.SetRotation(turn * object.rotation());
}

}  // namespace

void ScaleAndMove::Start() {
    // BackRS returns to this pose, so it is the one the camera had when the script started.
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
    // With speed 6 and a 0.5 s frame the step is 3, so a rest of 2 lands at once. At a speed of
    // zero or more this also catches a zero rest, which normalize below could not handle.
    if (glm::length(rest) <= step) {
        camera.SetPosition(destination);  // the last step lands on the target
        isPlot = false;
        return;
    }
    camera.SetPosition(camera.position() + glm::normalize(rest) * step);
    // Ending here leaves the camera where it is, less than kArrived from the target, without a
    // snap.
    if (glm::distance(camera.position(), destination) < kArrived) isPlot = false;
}

void ScaleAndMove::Turn() {
    // The turn goes on frame by frame until PlotSteps reports true.
    if (PlotSteps::Turn(*gameObject(), Rotdestination, Rotspeedplot)) RotisPlot = false;
}

void ScaleAndMove::BackRS() {
    gameObject()->SetPosition(oldPosition);
    gameObject()->SetRotation(oldrotation);
}

void ScaleAndMove::camerarotate(eng::Object* target) {
    if (!target) return;
    eng::Object& camera = *gameObject();
    const float dt = eng::Time::deltaTime();
    const glm::vec3 centre = target->position();
    // This slow orbit runs on every call, with or without a button held; the mouse input is added
    // on top of it.
    RotateAround(camera, centre, {0, 1, 0}, speedTwo * dt);
    const float mx = eng::Input::GetAxis("Mouse X"), my = eng::Input::GetAxis("Mouse Y");
    if (eng::Input::GetMouseButton(1))
        camera.SetPosition(camera.position() +
                           (-camera.right() * mx * 15.0f + camera.up() * my * -15.0f) * dt);
    if (eng::Input::GetMouseButton(0)) {
        RotateAround(camera, centre, {0, 1, 0}, mx * 5);
        // The right axis is read after the sideways turn above, so the tilt follows the camera's
        // new facing.
        RotateAround(camera, centre, camera.right(), my * -5);
    }
}

bool ScaleAndMove::isEnlarge(glm::vec2 oP1, glm::vec2 oP2, glm::vec2 nP1, glm::vec2 nP2) {
    return glm::distance(nP1, nP2) > glm::distance(oP1, oP2);
}

bool ScaleAndMove::isRayHit(glm::vec2 mousePosition) {
    const eng::Camera* camera = eng::Camera::main();
    if (!camera) return false;
    const eng::Ray ray = camera->ScreenPointToRay(mousePosition);
    auto hit = eng::Physics::Current().Raycast(ray.origin, ray.direction, 500, uint32_t(layerMask));
    if (!hit || !hit->object) {
        eng::Log::Debug("ray hit nothing");
        return false;
    }
    eng::Log::Debug("ray hit " + hit->object->name());
    // Only the object the ray reports is tested, so one with another tag in front gives false.
    return hit->object->tag() == tag;
}

bool ScaleAndMove::moveMultiTouch() {
    const auto& touches = eng::Input::touches();
    for (size_t i = 0; i < touches.size() && i < 2; ++i)
        if (touches[i].phase == eng::TouchPhase::Moved) return true;
    return false;
}

int ScaleAndMove::judueFinger() {
    // With no finger down the last direction is returned again, or 0 before the first touch.
    if (eng::Input::touchCount() == 0) return backValue;
    const eng::Touch touch = eng::Input::GetTouch(0);
    // The flag lets one press set the start point once; it is raised again when the finger lifts,
    // ready for the next press.
    if (touch.phase == eng::TouchPhase::Began && startPosFlag) {
        startFingerPos = touch.position;
        startPosFlag = false;
    }
    if (touch.phase == eng::TouchPhase::Ended) startPosFlag = true;
    mowFingerPos = touch.position;
    xMoveDistabce = mowFingerPos.x - startFingerPos.x;
    yMobeDistabce = mowFingerPos.y - startFingerPos.y;
    // The larger movement decides, and a tie counts as vertical. A move of (30, -10) gives -1 for
    // right, while (5, 20) gives 1 for up.
    if (std::abs(xMoveDistabce) > std::abs(yMobeDistabce)) {
        backValue = xMoveDistabce > 0 ? -1 : 1;
        eng::Log::Debug(xMoveDistabce > 0 ? "finger right" : "finger left");
    } else {
        backValue = yMobeDistabce > 0 ? 1 : -1;
        eng::Log::Debug(yMobeDistabce > 0 ? "finger up" : "finger down");
    }
    return backValue;
}
