#pragma once
// One row of the "Json/Button" table; members are the JSON member names.

#include "platform/json/Fields.h"

struct button {
    int Id = 0;
    int Type = 0;
    int IconId = 0;
    int Name = 0;

    ENG_FIELDS(Id, Type, IconId, Name)
};
