/*
 * Builds the world-space point shape from the local centre and radius, and exposes the radius to
 * field visitors after the base fields.
 */
#include "platform/physics/SphereCollider.h"

#include <algorithm>

#include "platform/scene/Object.h"
#include "platform/scene/Registry.h"

ENG_REGISTER(eng::SphereCollider)

namespace eng {

WorldShape SphereCollider::ComputeWorldShape() const {
    // Mirrored axes count by size: scale (1, -3, 2) turns radius 0.5 into 1.5.
    glm::vec3 scale = glm::abs(object()->lossyScale());
    glm::vec3 centre = glm::vec3(object()->LocalToWorld() * glm::vec4(center, 1.0f));
    return WorldShape::Point(centre, radius * std::max({scale.x, scale.y, scale.z}));
}

void SphereCollider::VisitFields(FieldVisitor& v) {
    VisitBaseFields(v);
    v.Field("radius", radius);
}

}  // namespace eng
