/*
 * Counts a crop down in fixed steps, then raises its stage and hands the new number to components
 * beside it.
 */
#include "player/FarmGrow.h"

#include "platform/anim/Animator.h"
#include "platform/core/Time.h"
#include "platform/scene/Object.h"
#include "platform/scene/Registry.h"
#include "player/BotanyInteraction.h"

ENG_REGISTER(FarmGrow)

void FarmGrow::FixedUpdate() {
    if (isCountDown) return;
    CountDownNumber -= eng::Time::fixedDeltaTime();
    if (CountDownNumber <= 0) Grow();
}

void FarmGrow::Grow() {
    PlantKind = true;
    // Stops FixedUpdate from calling Grow again on the next step, as CountDownNumber stays at or
    // below 0.
    isCountDown = true;
    CountFrequency += 1;
    if (auto* crop = GetComponent<BotanyInteraction>()) crop->CountFrequency = CountFrequency;
    if (auto* animator = GetComponent<eng::Animator>())
        animator->SetInteger("CountFrequency", CountFrequency);
}
