#pragma once
// One row of the "Json/Fish" table; members are the JSON member names.

#include "platform/json/Fields.h"

struct Fish {
    int Id = 0;
    int NpcId = 0;
    int PropA = 0;
    int PropB = 0;
    int PropC = 0;
    int PropD = 0;
    int PropE = 0;
    int MinN = 0;
    int MaxN = 0;

    ENG_FIELDS(Id, NpcId, PropA, PropB, PropC, PropD, PropE, MinN, MaxN)
};
