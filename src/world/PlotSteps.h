#pragma once
// The scripted walks and turns a cutscene gives its movers (the camera, the figure, the villagers):
// each fixed step goes a little toward the target and the last one lands on it, so a walk never
// overshoots and a turn never spins past the rotation it was sent to.

#include <glm/glm.hpp>

namespace eng {
class Object;
}

namespace PlotSteps {

// Closer than this to the target counts as arrived.
constexpr float kArrived = 0.1f;

// Faces `destination` and moves toward it by `reach`; true once it stands within kArrived of it.
bool Walk(eng::Object& mover, const glm::vec3& destination, float reach);
// Turns by `degrees` toward the rotation with the Euler angles `rotdestination`, the shortest way;
// true once it has that rotation (the step that would pass it lands on it, as does a step of 0).
bool Turn(eng::Object& mover, const glm::vec3& rotdestination, float degrees);

}  // namespace PlotSteps
