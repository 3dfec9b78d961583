#pragma once
// One row of the "Json/PrayGods" table; members are the JSON member names.

#include "platform/json/Fields.h"

struct PrayGods {
    int Id = 0;
    int Type = 0;
    int NowLv = 0;
    int MaxLv = 0;
    int Renown = 0;
    int Talent = 0;
    int Rank = 0;
    int Tips = 0;
    int Gold = 0;
    int NpcId = 0;
    int InNum = 0;
    int InAP = 0;
    int InAPN = 0;
    int InBP = 0;
    int InBPN = 0;
    int InCP = 0;
    int InCPN = 0;
    int InDP = 0;
    int InDPN = 0;

    ENG_FIELDS(Id, Type, NowLv, MaxLv, Renown, Talent, Rank, Tips, Gold, NpcId, InNum, InAP, InAPN,
               InBP, InBPN, InCP, InCPN, InDP, InDPN)
};
