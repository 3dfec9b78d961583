#pragma once
// The base of the box, sphere and capsule colliders: a trigger or a solid shape on its object,
// placed by the object's transform. Triggers report enter/stay/exit to the scripts of both
// objects each fixed step; queries (ray casts, sphere casts, overlaps) find colliders by layer.
//
// World placement: position and rotation come from the object's world transform and the size
// from its world scale (lossy scale: a parent's rotation under a non-uniform scale, a shear, is
// ignored). Boxes are oriented boxes; spheres take the largest scale axis, capsules the largest
// of the two axes across their direction.

#include <glm/glm.hpp>

#include "platform/physics/WorldShape.h"
#include "platform/scene/Component.h"

namespace eng {

class Physics;
class Rigidbody;

class Collider : public Component {
public:
    ~Collider() override;

    bool isTrigger = false;
    glm::vec3 center{0.0f};

    // The shape in the world from the object's transform now.
    virtual WorldShape ComputeWorldShape() const = 0;
    // The body this collider moves with: a Rigidbody on its object or on an ancestor.
    Rigidbody* attachedRigidbody() const;
    // Whether the collider takes part in physics now (enabled, object active, registered).
    bool live() const { return physics_ != nullptr; }

    void OnActivated() override;
    void OnDeactivated() override;

protected:
    // Template fields shared by every collider ("isTrigger", "center": [x, y, z]).
    void VisitBaseFields(FieldVisitor& v);
    static void VisitVector(FieldVisitor& v, const char* name, glm::vec3& value);

private:
    friend class Physics;
    Physics* physics_ = nullptr;
    int slot_ = -1;  // position in the physics' collider list
};

}  // namespace eng
