#pragma once
// Something that goes back and forth 10 units either side of where it started, along one world
// axis, at 0.5 units a second, moved by its body each fixed step. It turns once past an end.
// The turtle faces the far end on its way out; the floating crate never turns.

#include <glm/glm.hpp>

#include "platform/scene/Ref.h"
#include "platform/scene/Script.h"

namespace eng {
class Rigidbody;
}

class ShuttleMover : public eng::Script {
    ENG_SCRIPT(ShuttleMover, eng::Script)
public:
    static constexpr float kReach = 10;

    glm::vec3 Op{0.0f};   // the near end
    glm::vec3 End{0.0f};  // the far end
    float Speed = 0.5f;
    eng::Ref<eng::Rigidbody> mmRigidbody;
    bool Fx = true;  // heading for the far end

    void Start() override;
    void FixedUpdate() override;

protected:
    ShuttleMover(int axis, bool facesFarEnd) : axis_(axis), facesFarEnd_(facesFarEnd) {}

private:
    void MoveTo(const glm::vec3& at);

    int axis_;
    bool facesFarEnd_;
};
