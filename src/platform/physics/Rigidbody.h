#pragma once
// A body moved by position: it carries its object's colliders into trigger contacts (a trigger
// pair needs a body on at least one side). No forces are simulated; the flags are stored for
// the game to read.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/scene/Component.h"

namespace eng {

class Rigidbody : public Component {
    ENG_COMPONENT(Rigidbody, Component)
public:
    bool isKinematic = true;
    bool useGravity = false;
    // Frozen axes as the game's data writes them (position x/y/z, rotation x/y/z); stored only.
    bool freezePosition = false;
    bool freezeRotation = false;
    // The same per axis, as bits; SetConstraints keeps the two flags above in step.
    enum Constraint : int {
        kFreezePositionX = 2,
        kFreezePositionY = 4,
        kFreezePositionZ = 8,
        kFreezeRotationX = 16,
        kFreezeRotationY = 32,
        kFreezeRotationZ = 64,
        kFreezePosition = 14,
        kFreezeRotation = 112,
        kFreezeAll = 126,
    };
    int constraints = 0;
    ENG_FIELDS(isKinematic, useGravity, freezePosition, freezeRotation, constraints)

    void SetConstraints(int bits) {
        constraints = bits;
        freezePosition = (bits & kFreezePosition) == kFreezePosition;
        freezeRotation = (bits & kFreezeRotation) == kFreezeRotation;
    }

    // Moves the object at once; the next fixed step sees it there.
    void MovePosition(const glm::vec3& world);
    void MoveRotation(const glm::quat& world);
    glm::vec3 position() const;
};

}  // namespace eng
