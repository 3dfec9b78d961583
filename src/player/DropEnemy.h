#pragma once
// The loot hop: a dropped object jumps out of what dropped it (a creature, a carcass or a
// resource), growing from a fifth of its size, lands with its box collider on, and leaves the
// scene when its lifetime runs out, whatever happened to it meanwhile.

#include <glm/glm.hpp>

#include "platform/scene/Ref.h"
#include "platform/scene/Script.h"

class DropEnemy : public eng::Script {
    ENG_SCRIPT(DropEnemy, eng::Script)
public:
    static constexpr float kSpeedLimit = 8;   // str_x and str_z are drawn from -8..8
    static constexpr float kSlowSquared = 2;  // slower than this squared is raised...
    static constexpr float kSlowRaise = 4;    // ...by this on both axes
    static constexpr float kStartScale = 0.2f;

    float isTime = 30;         // lifetime left, seconds
    eng::Ref<eng::Object> go;  // the object the hop starts from
    float jumpDuration = 0.3f;
    float height = 0.8f;
    float _a = 0;
    float _b = 0;
    float _curTime = 0;
    glm::vec3 _homePos{0.0f};
    glm::vec3 _tempPos{0.0f};
    float str_x = 0;
    float str_z = 0;

    // Draws the speeds and sets the hop off from `go` (or from here when `go` is gone).
    void Start() override;
    void FixedUpdate() override;

    // The speeds a draw of (x, z) becomes: a pair too slow to leave the body is raised by 4.
    static glm::vec2 Spread(float x, float z);

    ENG_FIELDS(isTime, jumpDuration, height, _a, _b, _curTime, str_x, str_z)

private:
    void Hop();
    void Land();
};
