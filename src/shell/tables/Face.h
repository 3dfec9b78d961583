#pragma once
// One row of the "Json/Face" table; members are the JSON member names.

#include "platform/json/Fields.h"

struct Face {
    int Id = 0;
    int IconId = 0;

    ENG_FIELDS(Id, IconId)
};
