/*
 * Places a box in the world from its object's transform and lists its template fields after those
 * shared by every collider.
 */
#include "platform/physics/BoxCollider.h"

#include "platform/scene/Object.h"
#include "platform/scene/Registry.h"

ENG_REGISTER(eng::BoxCollider)

namespace eng {

WorldShape BoxCollider::ComputeWorldShape() const {
    glm::vec3 scale = object()->lossyScale();
    glm::vec3 centre = glm::vec3(object()->LocalToWorld() * glm::vec4(center, 1.0f));
    glm::mat3 axes = glm::mat3_cast(object()->rotation());
    // Box takes half extents: size 2 at scale 3 gives 3 on that axis.
    return WorldShape::Box(centre, axes, 0.5f * size * scale);
}

void BoxCollider::VisitFields(FieldVisitor& v) {
    VisitBaseFields(v);
    VisitVector(v, "size", size);
}

}  // namespace eng
