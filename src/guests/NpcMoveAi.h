#pragma once
// A walking person (tag "Npc"): patrols to and fro on a straight line from where it was placed.
// The walk itself comes with the NPC walker; here it learns its line.

#include <glm/glm.hpp>

#include "platform/scene/Script.h"

class NpcMoveAi : public eng::Script {
    ENG_SCRIPT(NpcMoveAi, eng::Script)
public:
    static constexpr float kPatrolLength = 12.0f;

    int Id = 0;
    int Type = 0;
    int Category = 0;
    float Speed = 0;
    glm::vec3 StartPos{0.0f};
    glm::vec3 EndPos{0.0f};
    glm::vec3 Target{0.0f};
    bool isWalking = false;

    // Start of the patrol here, its end (and first target) 12 units ahead along the facing.
    void Init();

    ENG_FIELDS(Id, Type, Category, Speed)
    ENG_METHODS(Init)
};
