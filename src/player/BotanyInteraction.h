#pragma once
// A gatherable resource (tag "Res") or fishing spot (tag "Fish"): the work rule copied from its
// "Json/Toil" row, and what one finished work on it pays. A limited resource pays only its costs
// until its last use, which pays every reward at once and uses it up; an unlimited one (a
// negative count) pays everything at every use and never changes. Nothing here saves: the gains
// reach the file with the next save.

#include "platform/scene/Script.h"
#include "player/Toilstate.h"
#include "shell/tables/Toil.h"

class BotanyInteraction : public eng::Script {
    ENG_SCRIPT(BotanyInteraction, eng::Script)
public:
    static constexpr float kFindAgainAfter = 0.5f;  // seconds before the figure picks again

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
    // One finished work: its costs (energy, items), and at a rewarding use its rewards; a
    // limited resource then counts the use down and ends it (DieCancel). Nothing without
    // PlantKind; only a log line on a used-up resource.
    void BotanyOne();
    // The end of a limited use; acts only on a used-up resource, by its rule's Del: 0 removes
    // it (counting it for the tasks), 1 plays its death and keeps it, others keep it.
    void DieCancel();
    // Clip hooks: hides the child "crop"; the guide's diary step and a save; nothing.
    void OvreCrop();
    void GuideR();
    void OutAtt() {}

    ENG_FIELDS(Id, Type, Category, TimesNumber, PropId, CostEp, TalentLv, ToilId, ToolId, PropQTY,
               DropNpc, DropId, Name, PlantKind, Number, ResNum, getintid, CountDownNumber,
               isCountDown, CountFrequency, AcquisitionID)
    ENG_METHODS(Init, BotanyOne, DieCancel, OvreCrop, GuideR, OutAtt)

private:
    void PlayUseSound();
    void PayCosts();
    void PayRewards();
    void EndLimitedUse();
    void Remove();
    void ShowDeath();
};
