#pragma once
// The ray from the main camera through the mouse, or a ray going nowhere without a camera.

#include "platform/input/Input.h"
#include "platform/render/Camera.h"

inline eng::Ray MouseRay() {
    const eng::Camera* camera = eng::Camera::main();
    return camera ? camera->ScreenPointToRay(eng::Input::mousePosition()) : eng::Ray{};
}
