#pragma once
// One row of the "Json/InnGuest" table; members are the JSON member names.

#include "platform/json/Fields.h"

struct InnGuest {
    int Id = 0;
    int NpcId = 0;
    int InnId = 0;

    ENG_FIELDS(Id, NpcId, InnId)
};
