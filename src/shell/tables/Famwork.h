#pragma once
// One row of the "Json/Famwork" table; members are the JSON member names.

#include "platform/json/Fields.h"

struct Famwork {
    int Id = 0;
    int PropId = 0;
    int MinN = 0;
    int MaxN = 0;

    ENG_FIELDS(Id, PropId, MinN, MaxN)
};
