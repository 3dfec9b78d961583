/*
 * Hands out a line's points in world space.
 */
#include "platform/render/LineRenderer.h"

#include "platform/scene/Object.h"
#include "platform/scene/Registry.h"

ENG_REGISTER(eng::LineRenderer)

namespace eng {

std::vector<glm::vec3> LineRenderer::WorldPositions() const {
    // A line attached to no object has no transform to apply, so its points come back as stored.
    if (useWorldSpace || !object()) return points_;
    glm::mat4 toWorld = object()->LocalToWorld();
    std::vector<glm::vec3> out;
    out.reserve(points_.size());
    for (const glm::vec3& p : points_) out.emplace_back(toWorld * glm::vec4(p, 1.0f));
    return out;
}

}  // namespace eng
