#pragma once
// A floating damage number: from where it first shows it rises one unit at kRise units a second
// and is gone the frame after it gets there.

#include <glm/glm.hpp>

#include "platform/scene/Script.h"

class SubtractHpMove : public eng::Script {
    ENG_SCRIPT(SubtractHpMove, eng::Script)
public:
    static constexpr glm::vec3 kClimb{0, 1, 0};
    static constexpr float kRise = 1.5f;

    glm::vec3 des{0.0f};  // where it stops: one unit above where it appeared

    void Start() override;
    void Update() override;
};
