#pragma once
// The main camera as the painters need it: where it is, where it looks and how it projects
// onto a screen of a given size (a perspective with a vertical field of view).

#include <glm/glm.hpp>
#include <optional>

namespace eng {

class Scene;

struct CameraView {
    glm::vec3 position{0.0f};
    glm::vec3 right{1, 0, 0}, up{0, 1, 0}, forward{0, 0, 1};
    float focal = 1.0f;  // pixels per unit of x/z at the screen
    float nearPlane = 0.3f;
    float width = 1, height = 1;

    // The main camera of the scene for a screen of width x height, if there is one.
    static std::optional<CameraView> Main(const Scene& scene, float width, float height);

    glm::vec3 ToView(const glm::vec3& world) const {
        glm::vec3 d = world - position;
        return {glm::dot(d, right), glm::dot(d, up), glm::dot(d, forward)};
    }
    // A view-space point in front of the near plane to screen pixels (y down).
    glm::vec2 Project(const glm::vec3& view) const {
        return {width * 0.5f + view.x / view.z * focal, height * 0.5f - view.y / view.z * focal};
    }
};

}  // namespace eng
