#pragma once
// One row of the "Json/Pedlar" table; members are the JSON member names.

#include "platform/json/Fields.h"

struct Pedlar {
    int Id = 0;
    int Type = 0;
    int NpcId = 0;
    int APropId = 0;
    int APropNum = 0;
    int AGold = 0;
    int BPropId = 0;
    int BPropNum = 0;
    int BGold = 0;
    int CPropId = 0;
    int CPropNum = 0;
    int CGold = 0;
    int DPropId = 0;
    int DPropNum = 0;
    int DGold = 0;

    ENG_FIELDS(Id, Type, NpcId, APropId, APropNum, AGold, BPropId, BPropNum, BGold, CPropId,
               CPropNum, CGold, DPropId, DPropNum, DGold)
};
