#pragma once
// An orbit camera around `target`: the primary button turns it, the wheel brings it nearer.

#include "platform/scene/Ref.h"
#include "platform/scene/Script.h"

class look_cube : public eng::Script {
    ENG_SCRIPT(look_cube, eng::Script)
public:
    eng::Ref<eng::Object> target;
    float r = 0;     // yaw, degrees
    float z = 0;     // pitch, degrees
    float deep = 5;  // distance

    void Update() override;
    ENG_FIELDS(r, z, deep)
};
