#pragma once
// One row of the "Json/Feed" table; members are the JSON member names.

#include "platform/json/Fields.h"

struct Feed {
    int Id = 0;
    int NpcId = 0;
    int OutP = 0;
    int OutPN = 0;
    int InP = 0;
    int InPN = 0;
    int Time = 0;
    int Name = 0;
    int Ep = 0;

    ENG_FIELDS(Id, NpcId, OutP, OutPN, InP, InPN, Time, Name, Ep)
};
