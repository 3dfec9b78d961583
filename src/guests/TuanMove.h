#pragma once
// The flying carrier: comes in from a random point at the edge of the home, lowers the guest it
// carries in front of the inn, and flies off east, where it removes itself. It stays still until
// something calls Init (a binding in a scene template).

#include <glm/glm.hpp>

#include "platform/scene/Script.h"

class TuanMove : public eng::Script {
    ENG_SCRIPT(TuanMove, eng::Script)
public:
    glm::vec3 Ap{0};  // start
    glm::vec3 Bp{0};  // approach
    glm::vec3 Cp{0};  // drop
    glm::vec3 Dp{0};  // exit
    int Jd = 0;       // 0 idle, 1 coming in, 2 lowering, 3 leaving
    float Speed = 1;

    void Init();
    void FixedUpdate() override;

    ENG_FIELDS(Jd, Speed)
    ENG_METHODS(Init)

private:
    void MoveInto();
    void ToLuo();
    void ToLev();
    void MoveTo(const glm::vec3& target);
};
