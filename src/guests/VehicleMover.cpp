/*
 * Supplies the stages of a scheduled vehicle's run: approach the stop, unload guests, leave. Each
 * call advances one fixed step and returns true when its stage is done, so the caller decides what
 * follows; Speed and DoTime carry over between calls.
 */
#include "guests/VehicleMover.h"

#include <algorithm>

#include "guests/VehicleSteps.h"
#include "platform/anim/Animator.h"
#include "platform/core/Time.h"
#include "platform/scene/Object.h"
#include "platform/scene/Registry.h"

float VehicleMover::Step() {
    return eng::Time::fixedDeltaTime();
}

float VehicleMover::Distance(const glm::vec3& target) const {
    return VehicleSteps::Distance(*gameObject(), target);
}

void VehicleMover::MoveTo(const glm::vec3& target) {
    VehicleSteps::StepToward(*gameObject(), target, Step() * Speed * VehicleSteps::kSpeedScale);
}

void VehicleMover::LookAndMove(const glm::vec3& target) {
    VehicleSteps::Face(*gameObject(), target);
    MoveTo(target);
}

void VehicleMover::Snap(const glm::vec3& target) {
    gameObject()->SetPosition(target);
}

bool VehicleMover::Reach(const glm::vec3& target) {
    MoveTo(target);
    if (Distance(target) >= 0.2f) return false;
    Snap(target);
    Speed = 1;
    return true;
}

bool VehicleMover::Approach(float cruiseCap) {
    // Speed shrinks with the distance, so the vehicle brakes into the stop; it is set before
    // Reach, which puts it back to 1 on arrival.
    Speed = std::min(Distance(Tcp), cruiseCap);
    VehicleSteps::Face(*gameObject(), Tcp);
    return Reach(Tcp);
}

bool VehicleMover::Leave(const glm::vec3& end, float cruiseCap) {
    LookAndMove(end);
    // Takes effect on the next step; cruiseCap must be at least 1, or std::clamp has no defined
    // result.
    Speed = std::clamp(Distance(Tcp), 1.0f, cruiseCap);
    if (Distance(end) >= 1) return false;
    isMo = 0;
    Speed = 1;
    return true;
}

bool VehicleMover::Unload(void (*spawner)()) {
    DoTime -= Step();
    if (DoTime >= 0) return false;
    DoTime = 2;
    // Three guests come out after about 2, 4 and 6 s, and true follows at about 8 s.
    if (Pp <= 0) return true;
    --Pp;
    spawner();  // a car in place of a walking guest still uses up one of the visit's guests
    return false;
}

void VehicleMover::StartVisit(int guests) {
    DoTime = 2;
    Pp = guests;
    isMo = 1;
    Fcp = gameObject()->position();
}

void VehicleMover::Hide() {
    gameObject()->SetActive(false);
}

void VehicleMover::TakeAnimator() {
    Ani = gameObject()->GetComponent<eng::Animator>();
}
