#pragma once
// The loot fall: a dropped object appears a few units above what dropped it (a resource), falls
// under gravity with a little sideways drift, lands on the dropper's height with its box collider
// on, and leaves the scene when its lifetime runs out.

#include <glm/glm.hpp>

#include "platform/scene/Ref.h"
#include "platform/scene/Script.h"

class DropNpcH : public eng::Script {
    ENG_SCRIPT(DropNpcH, eng::Script)
public:
    static constexpr float kDrift = 2;         // str_x and str_z are drawn from -2..2
    static constexpr float kLandAbove = 0.2f;  // it lands once this close above the ground

    float isTime = 30;         // lifetime left, seconds
    glm::vec3 p{0.0f};         // where the fall begins, above the start point
    eng::Ref<eng::Object> go;  // the object the fall starts from
    float _g = 28;
    float _curTime = 0;
    bool isDown = true;
    glm::vec3 _homePos{0.0f};
    glm::vec3 _openPos{0.0f};
    glm::vec3 _tempPos{0.0f};
    float str_x = 0;
    float str_z = 0;

    // Draws the drift and puts the object at the top of its fall.
    void Start() override;
    void FixedUpdate() override;

    ENG_FIELDS(isTime, _g, _curTime, isDown, str_x, str_z)

private:
    void Fall();
};
