#pragma once
// The guide arrow: a marker that floats beside the player figure and points, on the ground,
// toward where the current guide step is done. Its target comes once, at the start, from the
// guide step and the map in play; it removes itself near the target, at once when the step has
// no target on this map, and when there is no player figure to float beside.

#include <glm/glm.hpp>

#include "platform/scene/Script.h"

class PlayerJT : public eng::Script {
    ENG_SCRIPT(PlayerJT, eng::Script)
public:
    static constexpr float kBeside = 1.5f;  // from the figure toward the target

    glm::vec3 P{0.0f};        // the target
    glm::vec3 c{0, 0.2f, 0};  // added to the arrow's place every frame
    int m = 0;                // the guide step read at the start

    void Start() override;
    void LateUpdate() override;


private:
    // How close to the target the arrow goes for the guide step `m`.
    float RemovalDistance() const;
};
