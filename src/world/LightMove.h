#pragma once
// A slowly pulsing light (the lighthouse): once switched on by `iskai` it steps by 0.2 every
// 10 s down to 0, then up to 1.6, and back. `str` holds the intensity when the current direction
// began (above 0: falling), `end` the seconds counted toward the next step.

#include "platform/scene/Script.h"

class LightMove : public eng::Script {
    ENG_SCRIPT(LightMove, eng::Script)
public:
    static constexpr float kStep = 0.2f;
    static constexpr float kStepSeconds = 10;
    static constexpr float kBrightest = 1.6f;

    bool iskai = false;
    float str = 0;
    float end = 0;
    ENG_FIELDS(iskai, str, end)

    void Start() override;
    void LateUpdate() override;

    // Takes the start state from the light's intensity.
    void Init();

    ENG_METHODS(Init)

private:
    void Fall(float dt);
    void Rise(float dt);
};
