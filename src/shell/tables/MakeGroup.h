#pragma once
// One row of the "Json/MakeGroup" table; members are the JSON member names.

#include "platform/json/Fields.h"

struct MakeGroup {
    int Id = 0;
    int Type = 0;
    int Group = 0;
    int InNum = 0;
    int OutP = 0;
    int OutPN = 0;
    int MaxNum = 0;
    int InAP = 0;
    int InAPN = 0;
    int InBP = 0;
    int InBPN = 0;
    int InCP = 0;
    int InCPN = 0;
    int InDP = 0;
    int InDPN = 0;
    int Time = 0;
    int BookId = 0;
    int CostEp = 0;
    int CostNum = 0;

    ENG_FIELDS(Id, Type, Group, InNum, OutP, OutPN, MaxNum, InAP, InAPN, InBP, InBPN, InCP, InCPN,
               InDP, InDPN, Time, BookId, CostEp, CostNum)
};
