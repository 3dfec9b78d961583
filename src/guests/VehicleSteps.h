#pragma once
// How everything that moves about the home moves: the vehicles, the guests' cars and the walking
// guests go straight toward a target, never past it, turning first when they look where they go.

#include <glm/glm.hpp>

namespace eng {
class Object;
}

namespace VehicleSteps {

// The scheduled vehicles and the flying carrier cover their speed factor times this many units
// a second.
constexpr float kSpeedScale = 1.5f;

float Distance(const eng::Object& mover, const glm::vec3& target);
// The point `reach` units from `from` toward `target`; `target` itself once it is that close.
glm::vec3 Toward(const glm::vec3& from, const glm::vec3& target, float reach);
// Moves `mover` toward `target` by at most `reach` units.
void StepToward(eng::Object& mover, const glm::vec3& target, float reach);
// Turns `mover` so that its forward axis points at `target` (nothing when it stands on it).
void Face(eng::Object& mover, const glm::vec3& target);
// `target` at the height of `mover`, for movers that turn only about the vertical axis.
glm::vec3 AtOwnHeight(const eng::Object& mover, const glm::vec3& target);

}  // namespace VehicleSteps
