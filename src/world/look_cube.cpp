/*
 * Keeps the orbit as yaw, pitch and distance and rebuilds the object's position from them at each
 * update that has a target, so a moving target is followed.
 */
#include "world/look_cube.h"

#include <algorithm>
#include <string>

#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/scene/Object.h"
#include "platform/scene/Registry.h"

ENG_REGISTER(look_cube)

void look_cube::Update() {
    eng::Object* centre = target.get();
    if (!centre) return;
    if (eng::Input::GetMouseButton(0)) {
        const float dy = eng::Input::GetAxis("Mouse Y");
        r += eng::Input::GetAxis("Mouse X") * 5;
        z = std::clamp(z + dy * 5, -85.0f, 85.0f);
        eng::Log::Debug(std::to_string(dy));
    }
    deep = std::clamp(deep + eng::Input::mouseScrollDelta().y * 5, 2.0f, 10.0f);
    // With r and z at 0 and deep at 5, the offset is (0, 0, -5).
    const glm::vec3 around = eng::QuatFromEuler({-z, r, 0}) * glm::vec3(0, 0, -deep);
    gameObject()->SetPosition(centre->position() + around);
    gameObject()->LookAt(centre->position());
}
