#pragma once
// A prey animal; its flight, fight and carcass come with the creatures.

#include <glm/glm.hpp>

#include "platform/scene/Ref.h"
#include "platform/scene/Script.h"
#include "player/Toilstate.h"

class PreyMoveAi : public eng::Script {
    ENG_SCRIPT(PreyMoveAi, eng::Script)
public:
    int Id = 0;
    int Name = 0;  // Language id of its name label
    int Form = 0;  // 0 alive, otherwise a carcass
    int Type = 0;
    int Category = 0;  // 1 flees when struck; any other turns on its attacker
    int Hp = 10;       // at 0 or below it dies
    int Def = 1;       // taken off each of the player's strikes
    bool PlantKind = false;
    eng::Ref<eng::Object> Go;  // the figure it reacts to
    bool isAtt = false;        // engaged: fleeing or fighting
    int ToilId = 0;            // the Id of its "Json/Toil" row
    int ResNum = 0;            // uses left of the resource point it stands for; 0 = none
    // The work rule copied from that row.
    int TimesNumber = 0;
    int PropId = 0;
    int ToolId = 0;
    int CostEp = 0;
    int TalentLv = 0;
    int PropQTY = 0;
    Toilstate toilstate = Toilstate::ToilTrue;  // a carcass is used up at its rewarding use

    glm::vec3 End{0.0f};  // where it flees to

    // Copies the work rule of the Toil row with Id ToilId; throws when there is none.
    void Init();

    // Picks where to flee: five units on from the attacker, at the ground's height, facing there.
    void FindEnd();
    // Turns to face the attacker at the ground's height.
    void FindOBJ();

    ENG_FIELDS(Id, Name, Form, Type, Category, Hp, Def, PlantKind, isAtt, ToilId, ResNum)
    ENG_METHODS(Init, FindEnd, FindOBJ)
};
