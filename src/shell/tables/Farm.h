#pragma once
// One row of the "Json/Farm" table; members are the JSON member names.

#include "platform/json/Fields.h"

struct Farm {
    int Id = 0;
    int Type = 0;
    int OutP = 0;
    int OutPN = 0;
    int MaxNum = 0;
    int InAP = 0;
    int InAPN = 0;
    int Time = 0;
    int NpcId = 0;
    int CostEp = 0;
    int CostNum = 0;

    ENG_FIELDS(Id, Type, OutP, OutPN, MaxNum, InAP, InAPN, Time, NpcId, CostEp, CostNum)
};
