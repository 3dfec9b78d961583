#pragma once
// Whether the one-shot effect on `effect` has ended; an object without one has nothing to wait
// for, so it counts as ended.

#include "platform/render/ParticleSystem.h"
#include "platform/scene/Object.h"

inline bool EffectEnded(const eng::Object& effect) {
    const auto* particles = effect.GetComponent<eng::ParticleSystem>();
    return !particles || particles->isStopped();
}
