#pragma once
// A top-down camera that follows the player figure, keeping the followed point inside the map.

#include "world/FollowCamera.h"

class CameraFollow : public FollowCamera {
    ENG_SCRIPT(CameraFollow, FollowCamera)
public:
    CameraFollow() { Lpx = Lpz = 12.5f, Lox = Loz = 10.5f; }

    void Start() override;
    void LateUpdate() override;
    void Init();
    ENG_METHODS(Init, fanwei)
};
