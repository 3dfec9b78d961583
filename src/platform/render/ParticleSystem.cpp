/*
 * Runs the effect's clock: Play zeroes it, Update adds each frame's time and calls Stop once the
 * total reaches duration. Play during a run starts it over.
 */
#include "platform/render/ParticleSystem.h"

#include "platform/core/Time.h"
#include "platform/scene/Registry.h"

ENG_REGISTER(eng::ParticleSystem)

namespace eng {

void ParticleSystem::Awake() {
    if (playOnAwake) Play();
}

void ParticleSystem::Update() {
    if (!playing_) return;
    elapsed_ += Time::deltaTime();
    if (elapsed_ >= duration) Stop();
}

void ParticleSystem::Play() {
    playing_ = true;
    elapsed_ = 0;
}

void ParticleSystem::Stop() {
    playing_ = false;
}

}  // namespace eng
