/*
 * Update works the position out afresh from the start point and the clock, so rounding errors
 * don't pile up from frame to frame.
 */
#include "world/Rulemovement.h"

#include <cmath>

#include "platform/core/Time.h"
#include "platform/scene/Registry.h"

ENG_REGISTER(Rulemovement)

float Rulemovement::PingPong(float value, float length) {
    if (!(length > 0)) return 0;
    float t = std::fmod(value, 2 * length);
    if (t < 0) t += 2 * length;
    // With length 2, a value of 3 gives 2 - |3 - 2| = 1, on the way back down.
    return length - std::fabs(t - length);
}

void Rulemovement::Start() {
    oldPostion = gameObject()->position();
}

void Rulemovement::Update() {
    const float t = float(eng::Time::time());
    gameObject()->SetPosition(oldPostion + glm::vec3(PingPong(t * x_speed, x_length),
                                                     PingPong(t * y_speed, y_length), 0));
}
