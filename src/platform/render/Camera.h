#pragma once
// A perspective camera. The main camera is the enabled camera on the object tagged
// "MainCamera", or else the first enabled camera of the scene. It looks along its object's
// forward (+z) axis; fieldOfView is the vertical angle in degrees over the whole screen.
// Screen points are pixels, origin lower-left, y up (as Input and the canvas use them).

#include <glm/glm.hpp>

#include "platform/scene/Script.h"

namespace eng {

struct Ray {
    glm::vec3 origin{0.0f};
    glm::vec3 direction{0, 0, 1};  // unit length
};

class Camera : public Script {
    ENG_COMPONENT(Camera, Script)

    float fieldOfView = 60.0f;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    ENG_FIELDS(fieldOfView, nearClipPlane, farClipPlane)

    static Camera* main();

    // x, y in screen pixels; z the distance in front of the camera along its forward axis
    // (negative behind it, where x and y mean nothing).
    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
    // The ray from the camera through a screen point.
    Ray ScreenPointToRay(glm::vec2 screenPoint) const;
    // Pixels per world unit at distance 1.
    float FocalLength() const;

    void OnActivated() override;
};

}  // namespace eng
