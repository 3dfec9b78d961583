#pragma once
// One row of the "Json/DropNpc" table; members are the JSON member names.

#include "platform/json/Fields.h"

struct DropNpc {
    int Id = 0;
    int Type = 0;
    int Ratio = 0;
    int NpcId = 0;

    ENG_FIELDS(Id, Type, Ratio, NpcId)
};
