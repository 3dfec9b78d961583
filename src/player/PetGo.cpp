/*
 * Keeps a pet trailing the first child of the hub's companion object: Init looks the target up,
 * and each fixed step then measures the gap, steps closer and touches the animator only when a run
 * starts or stops.
 */
#include "player/PetGo.h"

#include "guests/VehicleSteps.h"
#include "platform/anim/Animator.h"
#include "platform/core/Time.h"
#include "platform/scene/Registry.h"
#include "shell/UiManager.h"

ENG_REGISTER(PetGo)

void PetGo::Init() {
    // Without a companion the target stays empty, and FixedUpdate does nothing until Init runs
    // again.
    UiManager* hub = UiManager::_Instance.get();
    eng::Object* companion = hub ? hub->Mnpc.get() : nullptr;
    player = companion ? companion->child(0) : nullptr;
    IsOk = true;
}

void PetGo::FixedUpdate() {
    if (!IsOk || !player) return;
    eng::Object& pet = *gameObject();
    const glm::vec3 target = player->position();
    const float d = VehicleSteps::Distance(pet, target);
    speed = d;
    if (d > kNear) {
        if (!isRun) {
            SetRunSpeed(speed);
            isRun = true;
        }
        VehicleSteps::Face(pet, VehicleSteps::AtOwnHeight(pet, target));
        // 4 units away with a 0.02 s step, this asks for 0.02 * 4 * 1.5 = 0.12 units.
        VehicleSteps::StepToward(pet, target, eng::Time::fixedDeltaTime() * speed * kPace);
    } else if (isRun) {
        SetRunSpeed(0);
        isRun = false;
    }
}

void PetGo::SetRunSpeed(float value) {
    if (auto* animator = gameObject()->GetComponentInChildren<eng::Animator>(true))
        animator->SetFloat("Speed", value);
}
