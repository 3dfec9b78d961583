/*
 * Plain data for a table row, with the numbers starting at 0 and the two strings empty; ENG_FIELDS
 * repeats the member names, so the list has to change whenever a member is added or renamed.
 */
#pragma once
// One row of the "Json/Toil" table; members are the JSON member names.

#include <string>

#include "platform/json/Fields.h"

struct Toil {
    int Id = 0;
    int Type = 0;
    int NpcId = 0;
    int State = 0;
    int ToolId = 0;
    int Num = 0;
    int CostEp = 0;
    int CostTime = 0;
    int Study = 0;
    int PropId = 0;
    int PropQTY = 0;
    int Hp = 0;
    int Ep = 0;
    int BuffId = 0;
    int Exp = 0;
    int Gold = 0;
    int DropNpc = 0;
    int DropId = 0;
    int Del = 0;
    std::string Action;
    std::string Sound;

    ENG_FIELDS(Id, Type, NpcId, State, ToolId, Num, CostEp, CostTime, Study, PropId, PropQTY, Hp,
               Ep, BuffId, Exp, Gold, DropNpc, DropId, Del, Action, Sound)
};
