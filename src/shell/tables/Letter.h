#pragma once
// One row of the "Json/Letter" table; members are the JSON member names.

#include "platform/json/Fields.h"

struct Letter {
    int Id = 0;
    int MinLv = 0;
    int MaxLv = 0;
    int MinLe = 0;
    int MaxLe = 0;

    ENG_FIELDS(Id, MinLv, MaxLv, MinLe, MaxLe)
};
