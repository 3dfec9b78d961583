/*
 * Plain data for a table row: the integers start at 0, and ENG_FIELDS lists the members by name,
 * so a member and its entry in that list must be added or renamed together.
 */
#pragma once
// One row of the "Json/Task" table; members are the JSON member names.

#include "platform/json/Fields.h"

struct Task {
    int Id = 0;
    int MinLv = 0;
    int MaxLv = 0;
    int PassId = 0;
    int OpenNpc = 0;
    int EndNpc = 0;
    int Type = 0;
    int Title = 0;
    int OnTX = 0;
    int OffTX = 0;
    int TipsTX = 0;
    int NpcId = 0;
    int NpcNum = 0;
    int Exp = 0;
    int Gold = 0;
    int PropId = 0;
    int PropNum = 0;
    int NpcIcon = 0;
    int NpcName = 0;
    int Loop = 0;

    ENG_FIELDS(Id, MinLv, MaxLv, PassId, OpenNpc, EndNpc, Type, Title, OnTX, OffTX, TipsTX, NpcId,
               NpcNum, Exp, Gold, PropId, PropNum, NpcIcon, NpcName, Loop)
};
