/*
 * Turns a radius, height and axis into a world segment with a radius, the form in which the
 * physics tests a capsule.
 */
#include "platform/physics/CapsuleCollider.h"

#include <algorithm>

#include "platform/scene/Object.h"
#include "platform/scene/Registry.h"

ENG_REGISTER(eng::CapsuleCollider)

namespace eng {

WorldShape CapsuleCollider::ComputeWorldShape() const {
    // Clamped because the value indexes vectors and matrix columns below.
    int axis = std::clamp(direction, 0, 2);
    glm::vec3 scale = glm::abs(object()->lossyScale());
    // For axis 1 the other two are 2 and 0.
    float across = std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
    float worldRadius = radius * across;
    float along = height * scale[axis];
    // The core segment is what is left of the length once both end caps are taken off.
    float halfCore = std::max(0.0f, 0.5f * along - worldRadius);
    glm::mat4 toWorld = object()->LocalToWorld();
    glm::vec3 centre = glm::vec3(toWorld * glm::vec4(center, 1.0f));
    glm::vec3 dir = glm::mat3_cast(object()->rotation())[axis];
    // Radius 0.5 and height 2 at unit scale give halfCore 0.5; a height below both caps gives 0, a
    // sphere.
    return WorldShape::Segment(centre - dir * halfCore, centre + dir * halfCore, worldRadius);
}

void CapsuleCollider::VisitFields(FieldVisitor& v) {
    VisitBaseFields(v);
    v.Field("radius", radius);
    v.Field("height", height);
    v.Field("direction", direction);
}

}  // namespace eng
