#pragma once
// Bobbing (a buoy): the object runs 0..x_length..0 along x and 0..y_length..0 along y around the
// place it started from, at the speeds the template sets, by the seconds since start-up.

#include <glm/glm.hpp>

#include "platform/scene/Script.h"

class Rulemovement : public eng::Script {
    ENG_SCRIPT(Rulemovement, eng::Script)
public:
    float x_length = 1;
    float x_speed = 1;
    float y_length = 1;
    float y_speed = 1;
    glm::vec3 oldPostion{0.0f};
    ENG_FIELDS(x_length, x_speed, y_length, y_speed)

    // The value that runs from 0 up to `length` and back to 0 as `value` grows by 2 x length.
    static float PingPong(float value, float length);

    void Start() override;
    void Update() override;
};
