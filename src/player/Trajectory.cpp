/*
 * Moves a projectile along a computed arc instead of by physics. Init turns the aim point into a
 * stop point, Fire stores the path and resets the flight, and FixedUpdate advances it once iskai
 * is set. Arriving or sticking sets isD, which starts the countdown to removal.
 */
#include "player/Trajectory.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Registry.h"

ENG_REGISTER(Trajectory)

namespace {

constexpr float kRadiansPerDegree = 0.017453292f;

// With a swing of 15 this gives -15 at the start, 0 halfway and 15 at the end.
float Pitch(float covered, float total, float swing) {
    return -(1 - 2 * covered / total) * swing;
}

}  // namespace

Trajectory* Trajectory::FromCannon(const char* path, eng::Object& mount, float ahead,
                                   float aimHeight) {
    // The ball is a child of the mount only long enough to take its place and facing; detaching it
    // then keeps that world pose.
    eng::Object* ball = eng::Instantiate(path, &mount);
    if (!ball) return nullptr;
    ball->SetLocalPosition({0, 0, 0});
    ball->SetLocalEulerAngles({0, 0, 0});
    ball->SetParent(nullptr, true);
    glm::vec3 aim = ball->position() + ball->forward() * ahead;
    aim.y = aimHeight;
    auto* flight = ball->AddComponent<Trajectory>();
    flight->Pos = aim;
    return flight;
}

void Trajectory::Init() {
    const glm::vec3 at = gameObject()->position();
    const glm::vec3 toAim = Pos - at;
    const float length = glm::length(toAim);
    const glm::vec3 u = length > 0 ? toAim / length : glm::vec3(0.0f);
    // Only x and z are extended. The direction is three-dimensional, so a sloping aim goes on by
    // less: an offset of (0, -3, 4) gives 0.8 * 1.5 = 1.2 units on z.
    Fire(at, {Pos.x + kOvershoot * u.x, Pos.y, Pos.z + kOvershoot * u.z});
}

void Trajectory::Fire(const glm::vec3& start, const glm::vec3& stop) {
    _startPos = start;
    _stopPos = stop;
    _angleToStop = GetAngleToStop(start, stop);
    _startHeight = start.y;
    _stopHeight = stop.y;
    _curDistance = 0;
    _totalDistance = std::hypot(stop.x - start.x, stop.z - start.z);
    eng::Object& self = *gameObject();
    self.SetPosition(start);
    _curPos = start;
    const glm::vec3 now = self.eulerAngles();
    // The first pitch equals what Pitch gives at distance 0, so the nose does not jump on the
    // first step.
    _curRotation = {rotateX > 0 ? -rotateX : now.x, _angleToStop, now.z};
    self.SetEulerAngles(_curRotation);
    _isFiring = true;
    // Clearing the step count and the launch list together opens a new launch phase, free of
    // contacts from an earlier flight.
    steps_ = 0;
    launch_.clear();
}

float Trajectory::GetAngleToStop(const glm::vec3& start, const glm::vec3& stop) {
    const float dx = stop.x - start.x, dz = stop.z - start.z;
    if (dx == 0 && dz == 0) return 0;
    // The arguments are in x, z order so that 0 lies along +z: a way along +x gives 90 degrees.
    return std::atan2(dx, dz) / kRadiansPerDegree;
}

void Trajectory::SetNextStep() {
    if (_totalDistance <= 0) return;  // no way to go: the flight ends where it stands
    const float s = speed * eng::Time::fixedDeltaTime();
    const float heading = _angleToStop * kRadiansPerDegree;
    _curPos.x += std::sin(heading) * s;
    _curPos.z += std::cos(heading) * s;
    _curDistance += s;
    const float d = _curDistance, D = _totalDistance;
    // At half way the last term is exactly height: from 2 down to 0 with a height of 0.5, the
    // middle lies at 1 + 0.5 = 1.5.
    _curPos.y =
        _startHeight + d / D * (_stopHeight - _startHeight) + 4 * height * d * (D - d) / (D * D);
    eng::Object& self = *gameObject();
    self.SetPosition(_curPos);
    if (rotateX > 0) {
        _curRotation = {Pitch(d, D, rotateX), _angleToStop, _curRotation.z};
        self.SetEulerAngles(_curRotation);
    }
    ++steps_;
}

void Trajectory::UpdateArrow() {
    SetNextStep();
    // Tested after the step, so the projectile may end up to one step past the stop point.
    if (IsArrived()) EndFlight();
}

void Trajectory::FixedUpdate() {
    if (iskai && _isFiring) {
        // A flight without length ends before any step, which would divide by that length.
        if (_totalDistance <= 0)
            EndFlight();
        else
            UpdateArrow();
    }
    if (!isD) return;
    Ti -= eng::Time::fixedDeltaTime();
    if (Ti < 0) eng::Destroy(gameObject());
}

void Trajectory::EndFlight() {
    _isFiring = false;
    iskai = false;
    isD = true;
}

bool Trajectory::TouchedAtLaunch(const eng::Collider* other) const {
    return std::any_of(launch_.begin(), launch_.end(),
                       [other](const eng::Ref<eng::Collider>& c) { return c.get() == other; });
}

void Trajectory::OnTriggerEnter(eng::Collider* other) {
    if (!other || isD || !_isFiring) return;
    // Contacts made before the second flight step are remembered, and those colliders stay ignored
    // for the whole flight, even when touched again later.
    if (SettingOff()) {
        launch_.emplace_back(other);
        return;
    }
    if (Type != kSticks || TouchedAtLaunch(other)) return;
    iskai = false;
    eng::Object& self = *gameObject();
    // The parent must be set first, because kStuckAt is a position in the touched object's space
    // and replaces the point of contact.
    self.SetParent(other->object(), true);
    self.SetLocalPosition(kStuckAt);
    isD = true;
    _isFiring = false;
}
