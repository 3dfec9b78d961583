#pragma once
// A hostile creature; its fight and loot come with the creatures.

#include "platform/scene/Script.h"

class EnemyMoveAi : public eng::Script {
    ENG_SCRIPT(EnemyMoveAi, eng::Script)
public:
    int Id = 0;
    int Name = 0;  // Language id of its name label
    int Type = 0;
    int Category = 0;  // 2 enlarges the warning ring
    int ResNum = 0;    // uses left of the resource point it stands for; 0 = none

    ENG_FIELDS(Id, Name, Type, Category, ResNum)
};
