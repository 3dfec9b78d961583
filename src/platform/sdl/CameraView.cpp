/*
 * Takes the painters' camera from the object tagged MainCamera, with a fixed field of view.
 */
#include "platform/sdl/CameraView.h"

#include <cmath>

#include "platform/scene/Scene.h"

namespace eng {

std::optional<CameraView> CameraView::Main(const Scene& scene, float width, float height) {
    Object* cam = scene.FindWithTag("MainCamera");
    if (!cam) return std::nullopt;
    float fovDegrees = 60.0f;
    CameraView v;
    v.position = cam->position();
    v.right = cam->right();
    v.up = cam->up();
    v.forward = cam->forward();
    v.width = width;
    v.height = height;
    // Half the height over the tangent of half the angle: 600 pixels give 300 / tan 30°, about
    // 520.
    v.focal = height * 0.5f / std::tan(glm::radians(fovDegrees) * 0.5f);
    return v;
}

}  // namespace eng
