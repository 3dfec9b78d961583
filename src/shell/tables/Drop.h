#pragma once
// One row of the "Json/Drop" table; members are the JSON member names.

#include "platform/json/Fields.h"

struct Drop {
    int Id = 0;
    int Ratio = 0;
    int ProductId = 0;
    int Bo = 0;

    ENG_FIELDS(Id, Ratio, ProductId, Bo)
};
