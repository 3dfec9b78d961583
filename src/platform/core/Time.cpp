/*
 * A single state, built on first use, backs all the getters.
 */
#include "platform/core/Time.h"

#include <algorithm>

namespace eng {

Time::State& Time::Mutable() {
    static State state;
    return state;
}

float Time::deltaTime() {
    return Mutable().deltaTime;
}
double Time::time() {
    return Mutable().time;
}
int64_t Time::frameCount() {
    return Mutable().frameCount;
}
float Time::timeScale() {
    return Mutable().timeScale;
}
void Time::SetTimeScale(float scale) {
    // Negative scales become 0, so Frame can stop game time but not reverse it.
    Mutable().timeScale = std::max(0.0f, scale);
}

}  // namespace eng
