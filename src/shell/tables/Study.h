#pragma once
// One row of the "Json/Study" table; members are the JSON member names.

#include "platform/json/Fields.h"

struct Study {
    int Id = 0;
    int Type = 0;
    int Lv = 0;
    int Ep = 0;
    int Gold = 0;
    int MinExp = 0;
    int MaxExp = 0;

    ENG_FIELDS(Id, Type, Lv, Ep, Gold, MinExp, MaxExp)
};
