#pragma once
// A line through points, drawn in the window with a width in world units that runs from
// startWidth to endWidth and a colour that runs from startColor to endColor. With
// useWorldSpace the points are world positions; otherwise they are in the object's own space.
// The shader names the material it is drawn with (the window draws every line the same way).

#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "platform/scene/Component.h"

namespace eng {

class LineRenderer : public Component {
    ENG_COMPONENT(LineRenderer, Component)

    std::string shader;
    glm::vec4 startColor{1.0f}, endColor{1.0f};
    float startWidth = 0.1f, endWidth = 0.1f;
    bool useWorldSpace = true;

    int positionCount() const { return int(points_.size()); }
    void SetPositions(std::vector<glm::vec3> points) { points_ = std::move(points); }
    const std::vector<glm::vec3>& positions() const { return points_; }
    // The points in world space, whichever space they are kept in.
    std::vector<glm::vec3> WorldPositions() const;

private:
    std::vector<glm::vec3> points_;
};

}  // namespace eng
