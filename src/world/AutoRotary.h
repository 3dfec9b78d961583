#pragma once
// Spinning (a windmill's sails): every frame the object turns by `vector` degrees a second about
// its own x, y and z axes. Templates write it as "vector": [x, y, z].

#include <glm/glm.hpp>

#include "platform/scene/Script.h"

class AutoRotary : public eng::Script {
    ENG_SCRIPT(AutoRotary, eng::Script)
public:
    glm::vec3 vector{0.0f};

    void VisitFields(eng::FieldVisitor& v) override;
    void Update() override;
};
