#pragma once
// One row of the "Json/Friend" table; members are the JSON member names.

#include "platform/json/Fields.h"

struct Friend {
    int Id = 0;
    int NpcId = 0;
    int NpcIcon = 0;
    int NpcName = 0;
    int MaxLv = 0;

    ENG_FIELDS(Id, NpcId, NpcIcon, NpcName, MaxLv)
};
