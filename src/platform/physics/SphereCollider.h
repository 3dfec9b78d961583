#pragma once
// A sphere collider: `radius` around `center`, scaled by the object's largest scale axis.

#include "platform/physics/Collider.h"

namespace eng {

class SphereCollider : public Collider {
    ENG_COMPONENT(SphereCollider, Collider)
public:
    float radius = 0.5f;

    WorldShape ComputeWorldShape() const override;
    void VisitFields(FieldVisitor& v) override;
};

}  // namespace eng
