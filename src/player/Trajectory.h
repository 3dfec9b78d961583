#pragma once
// A projectile flying an arc: the shooter places it, sets its fields and `Pos`, calls Init and
// then sets `iskai`. It travels `speed` units a second along the ground toward a point just past
// `Pos`, following a straight line between the two heights plus a parabola `height` above it at
// the middle, pitching from nose up to nose down by `rotateX`. Once the flight has ended it is gone
// `Ti` seconds later. It carries no damage: `harm` is only recorded.
//
// Kind 1 sticks to what it touches in mid-flight, one unit above that object's origin. What a shot
// touches as it sets off (its shooter's own colliders: it starts inside the figure's sphere that
// picks targets) never catches it.

#include <glm/glm.hpp>
#include <vector>

#include "platform/scene/Ref.h"
#include "platform/scene/Script.h"

namespace eng {
class Collider;
}

class Trajectory : public eng::Script {
    ENG_SCRIPT(Trajectory, eng::Script)
public:
    static constexpr float kOvershoot = 1.5f;  // the stop point lies this far past the aim point
    static constexpr int kSticks = 1;          // the kind that sticks to what it touches
    static constexpr glm::vec3 kStuckAt{0, 1, 0};

    bool iskai = false;   // it flies; the shooter sets it after Init
    int harm = 0;         // recorded; nothing reads it
    bool isD = false;     // the flight has ended (arrived or stuck)
    float Ti = 2;         // seconds it remains after the flight ends
    int Type = 0;         // 1: sticks to what it touches; any other kind flies through
    float rotateX = 15;   // pitch swing in degrees; 0 or less keeps the pitch
    float speed = 15;     // along the ground, units a second
    float height = 0.5f;  // of the apex above the line from start to stop
    glm::vec3 _startPos{0.0f}, _stopPos{0.0f}, _curPos{0.0f};
    float _angleToStop = 0;  // heading in degrees from +z toward +x
    float _startHeight = 0, _stopHeight = 0;
    bool _isFiring = false;                      // a flight has been set up and has not ended
    float _totalDistance = 0, _curDistance = 0;  // along the ground
    glm::vec3 _curRotation{0.0f};                // Euler angles during the flight
    glm::vec3 Pos{0.0f};                         // the aim point

    // Aims at `Pos` from where the projectile is now: the stop point lies kOvershoot units on
    // along the ground, at the aim point's height.
    void Init();
    // A cannon ball of the template `path` made at `mount`'s place and facing and detached from
    // it, its aim point `ahead` units along that facing at the height `aimHeight`. The caller
    // sets the flight's fields, then calls Init and sets `iskai`. nullptr without a template.
    static Trajectory* FromCannon(const char* path, eng::Object& mount, float ahead,
                                  float aimHeight);
    // Sets up the flight from `start` to `stop` and puts the projectile at `start`.
    void Fire(const glm::vec3& start, const glm::vec3& stop);
    // Degrees from +z toward +x of the way from `start` to `stop` on the ground; 0 when none.
    static float GetAngleToStop(const glm::vec3& start, const glm::vec3& stop);
    // Advances the flight by one fixed step; nothing for a flight without length.
    void SetNextStep();
    // One flight step, then the arrival test: the flying part of a fixed step.
    void UpdateArrow();
    // Whether the covered distance has reached the whole.
    bool IsArrived() const { return _totalDistance <= _curDistance; }

    void FixedUpdate() override;
    void OnTriggerEnter(eng::Collider* other) override;

    ENG_FIELDS(iskai, harm, isD, Ti, Type, rotateX, speed, height)

private:
    void EndFlight();
    bool SettingOff() const { return steps_ <= 1; }
    bool TouchedAtLaunch(const eng::Collider* other) const;

    int steps_ = 0;                                // flight steps taken since Fire
    std::vector<eng::Ref<eng::Collider>> launch_;  // touched as it set off: never caught by them
};
