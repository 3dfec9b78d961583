#pragma once
// One row of the "Json/ItemType" table; members are the JSON member names.

#include "platform/json/Fields.h"

struct itemtype {
    int Id = 0;
    int Quota = 0;

    ENG_FIELDS(Id, Quota)
};
