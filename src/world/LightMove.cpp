/*
 * Steps a light's intensity down and up on a timer, with the sign of `str` choosing between Fall
 * and Rise each frame.
 */
#include "world/LightMove.h"

#include <algorithm>

#include "platform/core/Time.h"
#include "platform/render/Light.h"
#include "platform/scene/Registry.h"

ENG_REGISTER(LightMove)

void LightMove::Start() {
    Init();
}

void LightMove::Init() {
    auto* light = GetComponent<eng::Light>();
    if (!light) return;
    str = light->intensity;
    // Fall counts `end` down from 10, while Rise counts it up toward 10.
    if (str > 0) end = kStepSeconds;
}

void LightMove::LateUpdate() {
    if (!iskai) return;
    const float dt = eng::Time::deltaTime();
    if (str > 0)
        Fall(dt);
    else
        Rise(dt);
}

void LightMove::Fall(float dt) {
    auto* light = GetComponent<eng::Light>();
    if (!light) return;
    end -= dt;
    if (end > 0) return;
    if (light->intensity > 0) {
        // A light is never darker than off.
        light->intensity = std::max(0.0f, light->intensity - kStep);
        end = kStepSeconds;
    } else {
        // Only the direction changes here. `end` is already near 0, where Rise starts counting,
        // just as Rise leaves it near 10 for Fall, so each extreme is held for about two steps.
        str = light->intensity;
    }
}

void LightMove::Rise(float dt) {
    auto* light = GetComponent<eng::Light>();
    if (!light) return;
    end += dt;
    if (end < kStepSeconds) return;
    if (light->intensity < kBrightest) {
        light->intensity += kStep;
        end = 0;
    } else {
        str = light->intensity;
    }
}
