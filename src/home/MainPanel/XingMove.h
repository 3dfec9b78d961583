#pragma once
// The flying star of a new star level: it starts large where the HUD keeps it, shrinks as it
// flies to its place in the star row, and lands there, showing the row anew.

#include <glm/glm.hpp>

#include "platform/scene/Script.h"

class XingMove : public eng::Script {
    ENG_SCRIPT(XingMove, eng::Script)
public:
    static constexpr float kSpeed = 800;  // canvas units per second
    static constexpr float kStartScale = 4;
    static constexpr float kLanding = 0.1f;

    glm::vec3 target{0.0f};
    float m = 0;
    bool flying = false;

    void Init(const glm::vec3& v);
    void Update() override;

private:
    void Land();
};
