#pragma once
// A prey animal; its flight, fight and carcass come with the creatures.

#include "platform/scene/Script.h"
#include "player/Toilstate.h"

class PreyMoveAi : public eng::Script {
    ENG_SCRIPT(PreyMoveAi, eng::Script)
public:
    int Id = 0;
    int Name = 0;  // Language id of its name label
    int Form = 0;  // 0 alive, otherwise a carcass
    int Type = 0;
    int Category = 0;
    bool PlantKind = false;
    int ToilId = 0;  // the Id of its "Json/Toil" row
    int ResNum = 0;  // uses left of the resource point it stands for; 0 = none
    // The work rule copied from that row.
    int TimesNumber = 0;
    int PropId = 0;
    int ToolId = 0;
    int CostEp = 0;
    int TalentLv = 0;
    int PropQTY = 0;
    Toilstate toilstate = Toilstate::ToilTrue;  // a carcass is used up at its rewarding use

    // Copies the work rule of the Toil row with Id ToilId; throws when there is none.
    void Init();

    ENG_FIELDS(Id, Name, Form, Type, Category, PlantKind, ToilId, ResNum)
    ENG_METHODS(Init)
};
