/*
 * Counts down by frame time; the test precedes the subtraction, so removal comes a frame after the
 * count drops below 0.
 */
#include "world/EffOver.h"

#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/scene/Registry.h"

ENG_REGISTER(EffOver)

void EffOver::Start() {
    OverTime = 1.5f;
}

void EffOver::Update() {
    if (OverTime < 0)
        eng::Destroy(gameObject());
    else
        OverTime -= eng::Time::deltaTime();
}
