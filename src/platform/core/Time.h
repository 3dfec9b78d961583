#pragma once
// Frame time as scripts read it. The engine's frame writes it; game code only reads.

#include <cstdint>

namespace eng {

struct Time {
    static constexpr float kFixedDeltaTime = 0.02f;

    // Seconds of game time this frame took (clamped, scaled).
    static float deltaTime();
    // Game seconds since start-up (fixed-step time inside FixedUpdate).
    static double time();
    static float fixedDeltaTime() { return kFixedDeltaTime; }
    static int64_t frameCount();
    static float timeScale();
    static void SetTimeScale(float scale);

    // Engine side.
    struct State {
        float deltaTime = 0;
        double time = 0;
        int64_t frameCount = 0;
        float timeScale = 1;
    };
    static State& Mutable();
};

}  // namespace eng
