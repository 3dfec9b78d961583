#pragma once
// The unlock-step button's arrival: it grows out of the profile button and flies back to its
// own place.

#include <glm/glm.hpp>

#include "platform/scene/Script.h"

class OpXiao : public eng::Script {
    ENG_SCRIPT(OpXiao, eng::Script)
public:
    static constexpr float kSpeed = 500;  // canvas units per second
    static constexpr float kLanding = 0.1f;

    glm::vec3 home{0.0f};
    float m = 0;
    bool flying = false;

    void Init();
    void Update() override;
};
