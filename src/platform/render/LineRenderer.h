#pragma once
// A line through points, drawn in the window with a width in world units that runs from
// startWidth to endWidth and a colour that runs from startColor to endColor. With
// useWorldSpace the points are world positions; otherwise they are in the object's own space.
// The shader names the material it is drawn with (the window draws every line the same way);
// the material's named floats ("Size") are kept for it.

#include <glm/glm.hpp>
#include <map>
#include <string>
#include <string_view>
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

    void SetMaterialFloat(std::string_view name, float value) {
        floats_[std::string(name)] = value;
    }
    // 0 for a float the material was never given.
    float MaterialFloat(std::string_view name) const {
        auto it = floats_.find(name);
        return it == floats_.end() ? 0.0f : it->second;
    }

private:
    std::vector<glm::vec3> points_;
    std::map<std::string, float, std::less<>> floats_;
};

}  // namespace eng
