#pragma once
// A one-shot effect's clock: it plays for `duration` seconds of game time and then counts as
// stopped. Effects made of shapes (a cloud, a magic circle) carry it so their scripts can wait for
// the effect to end. It starts on its own when `playOnAwake` is set, otherwise on Play().
//   { "type": "ParticleSystem", "duration": 1.5, "playOnAwake": false }

#include "platform/scene/Script.h"

namespace eng {

class ParticleSystem : public Script {
    ENG_SCRIPT(ParticleSystem, Script)
public:
    float duration = 1.0f;
    bool playOnAwake = true;
    ENG_FIELDS(duration, playOnAwake)

    void Awake() override;
    void Update() override;

    void Play();
    void Stop();
    bool isPlaying() const { return playing_; }
    bool isStopped() const { return !playing_; }

private:
    bool playing_ = false;
    float elapsed_ = 0;
};

}  // namespace eng
