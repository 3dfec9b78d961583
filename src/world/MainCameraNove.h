#pragma once
// The older follow camera: set up over the player figure on request, with no per-frame work.

#include "platform/scene/Ref.h"
#include "world/FollowCamera.h"

class MainCameraNove : public FollowCamera {
    ENG_SCRIPT(MainCameraNove, FollowCamera)
public:
    MainCameraNove() { Lpx = Lpz = 15.5f, Lox = Loz = 11.5f; }

    float width = 0, height = 0;  // half the screen
    glm::vec3 position{0.0f};
    bool isCameraMove = true, isPolat = true;
    float Speed = -15;
    // Read by nothing.
    eng::Ref<eng::Object> Player;
    float m = 0, x = 0, y = 0, pw = 0;

    void Awake() override;
    void Init();
    ENG_METHODS(Init, fanwei)
};
