#pragma once
// One cloud of the layer: it flies at 10 units a second to the middle point, where it starts the
// next cloud, then on to the end point, where it goes. World coordinates.

#include <glm/glm.hpp>

#include "platform/scene/Ref.h"
#include "platform/scene/Script.h"

class YunFei : public eng::Script {
    ENG_SCRIPT(YunFei, eng::Script)
public:
    static constexpr float kSpeed = 10;
    static constexpr float kArrival = 0.2f;

    int IsOk = 0;  // 1 flying to the middle point, 2 to the end point
    eng::Ref<eng::Object> yc;
    glm::vec3 P{0.0f};
    glm::vec3 End{0.0f};

    void Init(eng::Object* layer);
    void Update() override;

private:
    // Moves toward `goal`; true once within the arrival distance of it.
    bool FlyTo(const glm::vec3& goal);
};
