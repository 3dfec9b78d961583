#pragma once
// One row of the "Json/InnOrder" table; members are the JSON member names.

#include "platform/json/Fields.h"

struct InnOrder {
    int Id = 0;
    int NpcId = 0;
    int MinLv = 0;
    int MaxLv = 0;
    int MinFood = 0;
    int MaxFood = 0;

    ENG_FIELDS(Id, NpcId, MinLv, MaxLv, MinFood, MaxFood)
};
