#pragma once
// A gatherable resource (tags "Res" and "Fish"); the gathering itself comes with the player's work.

#include "platform/scene/Script.h"
#include "player/Toilstate.h"
#include "shell/tables/Toil.h"

class BotanyInteraction : public eng::Script {
    ENG_SCRIPT(BotanyInteraction, eng::Script)
public:
    int Id = 0;        // the world object's id
    int Type = 0;      // 9 a resource, 12 a fishing spot
    int Category = 0;  // with Type, how a used-up resource shows
    // The work rule copied from the Toil row.
    int TimesNumber = 0;  // uses left; negative: unlimited; 0: used up
    int PropId = 0;       // item and count each use consumes
    int CostEp = 0;       // energy each use costs
    int TalentLv = 0;     // the Study row whose talent level the work needs
    int ToilId = 0;       // the Toil row
    int ToolId = 0;       // the tool the figure shows while targeting it
    int PropQTY = 0;
    int DropNpc = 0;         // DropNpc group rolled at a rewarding use (0: none)
    int DropId = 0;          // Drop group rolled at a rewarding use (0: none)
    int Name = 0;            // Language id of its name label
    bool PlantKind = false;  // harvestable
    int Number = 0;          // non-zero ends the work bar at its period's end
    int ResNum = 0;          // the resource point's count; above 0: tell the point at the first use
    int getintid = 0;        // the rebuild slot or resource point it stands for
    Toilstate toilstate = Toilstate::ToilTrue;
    float CountDownNumber = 0;
    bool isCountDown = true;
    int CountFrequency = 0;  // growth stage; 1 is not ripe
    int AcquisitionID = 0;
    ::Toil ACC;  // the whole work rule row

    // Copies the work rule of the Toil row with Id ToilId; throws when there is none.
    void Init();

    ENG_FIELDS(Id, Type, Category, TimesNumber, PropId, CostEp, TalentLv, ToilId, ToolId, PropQTY,
               DropNpc, DropId, Name, PlantKind, Number, ResNum, getintid, CountDownNumber,
               isCountDown, CountFrequency, AcquisitionID)
    ENG_METHODS(Init)
};
