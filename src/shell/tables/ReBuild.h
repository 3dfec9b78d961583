#pragma once
// One row of the "Json/ReBuild" table; members are the JSON member names.

#include <cstdint>

#include "platform/json/Fields.h"

struct ReBuild {
    int Id = 0;
    int MapId = 0;
    int NpcIdA = 0;
    int NpcIdB = 0;
    int InNum = 0;
    int InAP = 0;
    int InAPN = 0;
    int InBP = 0;
    int InBPN = 0;
    int InCP = 0;
    int InCPN = 0;
    int InDP = 0;
    int InDPN = 0;
    int Gold = 0;
    int64_t Bo = 0;
    int Mw = 0;
    int Type = 0;
    int Thing = 0;

    ENG_FIELDS(Id, MapId, NpcIdA, NpcIdB, InNum, InAP, InAPN, InBP, InBPN, InCP, InCPN, InDP, InDPN,
               Gold, Bo, Mw, Type, Thing)
};
