#pragma once
// A box collider: `size` on the object's axes around `center`, scaled by the object.

#include "platform/physics/Collider.h"

namespace eng {

class BoxCollider : public Collider {
    ENG_COMPONENT(BoxCollider, Collider)
public:
    glm::vec3 size{1.0f};

    WorldShape ComputeWorldShape() const override;
    void VisitFields(FieldVisitor& v) override;
};

}  // namespace eng
