#pragma once
// A gatherable resource (tags "Res" and "Fish"); the gathering itself comes with the player's work.

#include "platform/scene/Script.h"

class BotanyInteraction : public eng::Script {
    ENG_SCRIPT(BotanyInteraction, eng::Script)
public:
    int Id = 0;
    int Name = 0;  // Language id of its name label
    int Type = 0;
    int Category = 0;
    int ToilId = 0;
    bool PlantKind = false;
    int getintid = 0;  // the rebuild slot or resource point it stands for
    int ResNum = 0;
    // The work rule copied from the Toil row.
    int TimesNumber = 0;
    int PropId = 0;
    int ToolId = 0;
    int CostEp = 0;
    int StudyLv = 0;
    int PropQTY = 0;
    int DropNpc = 0;
    int DropId = 0;

    // Copies the work rule of the Toil row with Id ToilId; throws when there is none.
    void Init();

    ENG_FIELDS(Id, Name, Type, Category, ToilId, PlantKind, getintid, ResNum)
    ENG_METHODS(Init)
};
