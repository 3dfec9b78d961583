#pragma once
// One row of the "Json/Improve" table; members are the JSON member names.

#include "platform/json/Fields.h"

struct Improve {
    int Id = 0;
    int EqId = 0;
    int Type = 0;
    int Lv = 0;
    int Rate = 0;
    int InNum = 0;
    int InAP = 0;
    int InAPN = 0;
    int InBP = 0;
    int InBPN = 0;
    int InCP = 0;
    int InCPN = 0;
    int InDP = 0;
    int InDPN = 0;
    int Ep = 0;
    int Gold = 0;
    int AtId = 0;
    int AtNum = 0;
    int Tips = 0;

    ENG_FIELDS(Id, EqId, Type, Lv, Rate, InNum, InAP, InAPN, InBP, InBPN, InCP, InCPN, InDP, InDPN,
               Ep, Gold, AtId, AtNum, Tips)
};
