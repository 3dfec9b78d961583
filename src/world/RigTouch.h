#pragma once
// One touch as the camera rig judges it: its phase and screen position in pixels.

#include <glm/glm.hpp>

enum class RigTouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct RigTouch {
    RigTouchPhase phase = RigTouchPhase::Began;
    glm::vec2 position{0.0f};
};
