#pragma once
// One finger on the screen as Input reports it this frame.

#include <glm/glm.hpp>

namespace eng {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    glm::vec2 position{0.0f};       // pixels, origin lower-left, y up
    glm::vec2 deltaPosition{0.0f};  // moved this frame
    TouchPhase phase = TouchPhase::Began;
};

}  // namespace eng
