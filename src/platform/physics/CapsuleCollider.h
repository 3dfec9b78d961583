#pragma once
// A capsule collider: a segment along one of the object's axes (`direction` 0 = x, 1 = y,
// 2 = z) with hemispherical ends; `height` is the whole length, ends included.

#include "platform/physics/Collider.h"

namespace eng {

class CapsuleCollider : public Collider {
    ENG_COMPONENT(CapsuleCollider, Collider)
public:
    float radius = 0.5f;
    float height = 2.0f;
    int direction = 1;

    WorldShape ComputeWorldShape() const override;
    void VisitFields(FieldVisitor& v) override;
};

}  // namespace eng
