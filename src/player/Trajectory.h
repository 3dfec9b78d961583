#pragma once
// A projectile flying an arc: the shooter sets its fields, calls Init and sets `iskai`. It
// travels `speed` units a second along the ground toward a point just past `Pos`, rising and
// falling by `height` over the way, stops there and is gone `Ti` seconds later.

#include <glm/glm.hpp>

#include "platform/scene/Script.h"

class Trajectory : public eng::Script {
    ENG_SCRIPT(Trajectory, eng::Script)
public:
    static constexpr float kOvershoot = 1.5f;  // the end point lies this far past the aim point

    float Ti = 2;  // seconds it lives after landing
    float speed = 15;
    float height = 0.5f;
    int Type = 0;  // 1: sticks to what it touches; any other value flies through
    int harm = 0;  // stored; applied to nothing
    glm::vec3 Pos{0.0f};
    bool iskai = false;

    // The start and end points of the flight, from where the projectile is now.
    void Init();
    void FixedUpdate() override;
    void OnTriggerEnter(eng::Collider* other) override;
    void Remove();

    bool landed() const { return landed_; }
    const glm::vec3& endPoint() const { return end_; }

    ENG_FIELDS(Ti, speed, height, Type, harm, iskai)
    ENG_METHODS(Init, Remove)

private:
    void Land();

    glm::vec3 start_{0.0f};
    glm::vec3 end_{0.0f};
    float travelled_ = 0;
    bool landed_ = false;
};
