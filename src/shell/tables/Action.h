#pragma once
// One row of the "Json/Action" table; members are the JSON member names.

#include "platform/json/Fields.h"

struct Action {
    int Id = 0;
    float SpotA = 0;
    float SpotB = 0;
    float SpotC = 0;
    float SpotD = 0;

    ENG_FIELDS(Id, SpotA, SpotB, SpotC, SpotD)
};
